// Fusing by a tap: touching power-ups fly into the tapped cell and become
// one combo there that goes off 0.3 s later; one move; taps refused until
// the whole cascade ends and taken again in that frame; the group's cells
// held and released once; the groups back in the pool.
#include "tests/powerups/combo_fixture.h"

namespace powerups {
namespace {

struct FuseCase {
    const char* name;
    std::vector<std::string> before;  // the tap goes to (1, 1)
    ItemType combo;
    MatchType colour;  // of a disco combo
};

class ComboTap : public ComboFixture, public ::testing::WithParamInterface<FuseCase> {};

// The kind follows the fused power-ups; every one of them leaves its cell,
// which rejects falls until the combo lets go; the combo fires 0.3 s after
// the tap, not before; the move counts once and the board ends at rest.
TEST_P(ComboTap, FusesIntoOneComboThatFiresLater) {
    const FuseCase& c = GetParam();
    powerBoard(c.before);
    std::vector<engine::Ptr<SpecialItem>> parts;
    std::vector<Cell*> partCells;
    for (Cell* each : grid->get_ExistingCells()) {
        if (!each->get_HasItem() || !each->get_CurrentItem()->IsSpecialItem()) continue;
        parts.emplace_back(dynamic_cast<SpecialItem*>(each->get_CurrentItem()));
        partCells.push_back(each);
    }
    tap(1, 1);

    auto* combo = dynamic_cast<SpecialItem*>(item(1, 1));
    ASSERT_TRUE(combo);
    engine::Ptr<SpecialItem> keep(combo);
    EXPECT_EQ(combo->GetItemType(), c.combo);
    if (auto* disco = dynamic_cast<DiscoBallItem*>(combo)) { EXPECT_EQ(disco->get_Colour(), c.colour); }
    for (Cell* each : partCells) {
        if (each != cell(1, 1)) { EXPECT_FALSE(each->get_HasItem()) << each->ToString(); }
        EXPECT_GE(each->get_FallRejections(), 1) << each->ToString();
    }
    EXPECT_EQ(level->movesUsed, 1);
    EXPECT_TRUE(TapListener::IsTapRefused());

    stepSeconds(0.28f);
    EXPECT_FALSE(combo->fired) << "goes off 0.3 s after the tap";
    stepSeconds(0.04f);
    EXPECT_TRUE(combo->fired);
    for (const auto& part : parts) {
        EXPECT_TRUE(part->get_Removed()) << "flew into the combo";
        EXPECT_FALSE(part->fired) << "a fused power-up never fires itself";
    }
    ASSERT_GE(settle(1800), 0);
    EXPECT_EQ(level->movesUsed, 1);
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ComboTap,
    ::testing::Values(
        FuseCase{"TwoRockets", {"G  G  G", "G  H  V", "G  G  G"}, ItemType::DoubleRocket, MatchType::None},
        FuseCase{"RocketAndBomb", {"G  G  G", "G  * H", "G  G  G"}, ItemType::RocketAndBomb, MatchType::None},
        FuseCase{"TwoRocketsAndABomb", {"G  V  G", "G  H  *", "G  G  G"}, ItemType::RocketAndBomb, MatchType::None},
        FuseCase{"TwoBombs", {"G  G  G", "G  * *", "G  G  G"}, ItemType::DoubleBomb, MatchType::None},
        FuseCase{"DiscoAndRocket", {"G  R  G", "G  H  DR", "R  G  G"}, ItemType::DiscoBallAndRocket, MatchType::Red},
        FuseCase{"DiscoRocketAndBomb", {"G  * G", "G  H  DB", "B  G  G"}, ItemType::DiscoBallAndBomb, MatchType::Blue},
        FuseCase{"TwoDiscos", {"G  G  G", "G  DG DR", "G  G  G"}, ItemType::DoubleDiscoBall, MatchType::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Taps are refused for the whole cascade and taken again in the very frame
// it ends: 0.3 s of flight plus the double rocket's own sequence.
TEST_F(ComboFixture, TapsAreTakenAgainExactlyWhenTheComboEnds) {
    // clang-format off
    powerBoard({"G  G  G  G  G",
                "G  H  V  G  G",
                "G  G  G  G  G"});
    // clang-format on
    tap(1, 1);
    int frames = 0;
    while (TapListener::IsTapRefused() && frames < 600) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, (0.3f + DoubleRocketItem::Duration(1, 1)) * 60.f, 2.0);
    EXPECT_TRUE(still()) << "nothing else holds the board when taps come back";
    // clang-format off
    EXPECT_EQ(pic(), normalized({"G  .  G  G  G",
                                 ".  .  .  .  .",
                                 "G  .  G  G  G"}));
    // clang-format on
    // 500 of its own, the two rockets it swallowed, five cubes.
    EXPECT_EQ(score(), 500 + 2 * 250 + 5 * 10);
    expectAtRest();
}

// The tap gives its group back when it is over; the combo keeps one of its
// own while it exists and gives it back when it goes.
TEST_F(ComboFixture, GroupsGoBackToThePool) {
    powerBoard({"G  * * G"});
    MatchGroup::ClearPool();
    {
        MatchGroupPtr first = MatchGroup::Get(nullptr);
        MatchGroupPtr second = MatchGroup::Get(nullptr);
    }
    const size_t spare = MatchGroup::PooledItems().size();
    ASSERT_EQ(spare, 2u);
    tap(1, 0);
    EXPECT_EQ(MatchGroup::PooledItems().size(), spare - 1) << "the combo holds one group";
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(MatchGroup::PooledItems().size(), spare) << "and gives it back when it is removed";
}

// A lone power-up is no combo: it fires at once through the grid.
TEST_F(ComboFixture, LonePowerUpFiresAlone) {
    // clang-format off
    powerBoard({"G  * G",
                "G  G  *"});
    // clang-format on
    engine::Ptr<BombItem> bomb(at<BombItem>(1, 1));
    tap(1, 1);
    EXPECT_TRUE(bomb->fired);
    EXPECT_FALSE(cell(1, 1)->get_HasItem());
    ASSERT_GE(settle(), 0);
    expectAtRest();
}

// A combo taken off the board before it went (a level torn down, another
// effect) releases its group's cells once and lowers no blocker it never
// raised, so it cannot open the board under someone else's effect.
class ComboRemoved : public ComboFixture, public ::testing::WithParamInterface<ItemType> {};

TEST_P(ComboRemoved, EarlyRemovalReleasesOnlyWhatItHeld) {
    powerBoard({"G  .  .  G"});
    engine::Ptr<SpecialItem> combo = placeCombo(GetParam(), 1, 0);
    ASSERT_TRUE(combo);
    MatchGroupPtr group = MatchGroup::Get(cell(1, 0));
    group->cells = {cell(1, 0), cell(2, 0)};
    for (Cell* each : group->cells) each->RejectsFallInside();
    dynamic_cast<IComboItem*>(combo.get())->SetComboGroup(std::move(group));
    falls().IncreaseWaitingFallBlocker();  // someone else's effect

    cell(1, 0)->set_CurrentItem(nullptr);
    combo->RemoveSelf();
    combo->RemoveSelf();
    EXPECT_EQ(cell(1, 0)->get_FallRejections(), 0);
    EXPECT_EQ(cell(2, 0)->get_FallRejections(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 1);
    falls().DecreaseWaitingFallBlocker();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ComboRemoved,
                         ::testing::Values(ItemType::RocketAndBomb, ItemType::DoubleRocket, ItemType::DoubleBomb,
                                           ItemType::DiscoBallAndRocket, ItemType::DiscoBallAndBomb,
                                           ItemType::DoubleDiscoBall));

}  // namespace
}  // namespace powerups
