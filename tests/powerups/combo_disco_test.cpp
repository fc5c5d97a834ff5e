// The disco ball combos: rays turn the items of the colour into rockets or
// bombs as they land (and count them for the goals then), the created items
// go off one after another after the disco explosion, and the combo always
// ends, whatever the moving board did to its cells meanwhile.
//
// The random source answers 0: every created rocket is horizontal, and the
// ray order is the walk order turned left by one.
#include "tests/powerups/combo_fixture.h"

namespace powerups {
namespace {

class DiscoCombos : public ComboFixture {
protected:
    void SetUp() override {
        ComboFixture::SetUp();
        scriptRandom(0);
    }

    // Seconds from the firing until the last of n rays has landed.
    static float raysLanded(int n) { return 0.1f + 0.05f * static_cast<float>(n - 1) + 0.2f + 0.05f; }
    // Seconds from the firing to the disco explosion with n targets.
    static float explosion(int n) { return 1.25f + 0.05f * static_cast<float>(n); }

    // A red disco combo of `kind` placed at (x, y) and fired.
    engine::Ptr<DiscoBallAndRocketItem> fireRed(ItemType kind, int x, int y) {
        engine::Ptr<SpecialItem> combo = placeCombo(kind, x, y, MatchType::Red);
        engine::Ptr<DiscoBallAndRocketItem> disco(dynamic_cast<DiscoBallAndRocketItem*>(combo.get()));
        hit(x, y);
        return disco;
    }

    int goalCount(ItemType kind) const {
        for (const Goal& goal : level->get_Goals()) {
            if (goal.Type == kind) return goal.Count;
        }
        return -1;
    }
};

// Each red cube becomes a rocket when its ray lands and counts for the red
// goal at that moment; after the explosion the rockets go off in landing
// order, a rocket already set off by another one is not set off again, and
// the board ends at rest with every counter down.
TEST_F(DiscoCombos, DiscoAndRocketTurnsTheColourIntoRocketsAndFiresThem) {
    level->AddGoal(Goal("redcubegoal", 10));
    // clang-format off
    powerBoard({"R  G  R",
                "G  .  G",
                "R  G  B"});
    // clang-format on
    engine::Ptr<DiscoBallAndRocketItem> disco = fireRed(ItemType::DiscoBallAndRocket, 1, 1);
    stepSeconds(0.25f);
    EXPECT_EQ(pic()[0], "R  G  R") << "no ray has landed yet";
    stepSeconds(raysLanded(3) - 0.25f);
    // clang-format off
    EXPECT_EQ(pic(), normalized({"H  G  H",
                                 "G  .  G",
                                 "H  G  B"}));
    // clang-format on
    EXPECT_EQ(goalCount(ItemType::SolidRed), 7);
    ASSERT_EQ(disco->get_CreatedItems().size(), 3u);
    const auto created = disco->get_CreatedItems();
    EXPECT_EQ(created[0].item->lastCell, cell(0, 2)) << "rays in shuffled order";

    stepSeconds(explosion(3) + 0.55f - raysLanded(3));
    EXPECT_FALSE(created[0].item->fired) << "the first goes 0.6 s after the explosion";
    stepSeconds(0.1f);
    EXPECT_TRUE(created[0].item->fired);
    EXPECT_FALSE(created[2].item->fired);
    stepSeconds(0.1f);
    EXPECT_TRUE(created[1].item->fired) << "set off by the first rocket's sweep";
    EXPECT_FALSE(created[2].item->fired) << "0.3 s after the first";
    ASSERT_GE(settle(), 0);
    EXPECT_FALSE(created[1].launched) << "never set off a second time";
    EXPECT_TRUE(created[2].item->fired);
    // clang-format off
    EXPECT_EQ(pic(), normalized({".  .  .",
                                 "G  .  G",
                                 ".  .  ."}));
    // clang-format on
    // The grid raises the combo's 1250 when it fires, its end raises the
    // tally again; then the three rockets' own sweeps.
    EXPECT_EQ(score(), 1250 + 1250 + (250 + 10) + 250 + (250 + 20));
    expectAtRest();
}

// The disco-and-bomb makes bombs and sets them off 0.2 s apart, the first
// 0.5 s after the explosion.
TEST_F(DiscoCombos, DiscoAndBombMakesBombsThatGoOffInTurn) {
    // clang-format off
    powerBoard({"R  G  G  G  R",
                "G  G  .  G  G"});
    // clang-format on
    engine::Ptr<DiscoBallAndRocketItem> disco = fireRed(ItemType::DiscoBallAndBomb, 2, 0);
    stepSeconds(explosion(2) + 0.45f);
    ASSERT_EQ(disco->get_CreatedItems().size(), 2u);
    EXPECT_EQ(pic()[0], "*  G  G  G  *");
    const auto created = disco->get_CreatedItems();
    EXPECT_FALSE(created[0].item->fired);
    stepSeconds(0.1f);
    EXPECT_TRUE(created[0].item->fired);
    EXPECT_FALSE(created[1].item->fired);
    stepSeconds(0.2f);
    EXPECT_TRUE(created[1].item->fired);
    ASSERT_GE(settle(), 0);
    // clang-format off
    EXPECT_EQ(pic(), normalized({".  .  G  .  .",
                                 ".  .  .  .  ."}));
    // clang-format on
    expectAtRest();
}

// Without items of its colour it makes nothing, ends after the disco
// sequence and takes its sprite off 0.8 s after its end.
TEST_F(DiscoCombos, NothingOfTheColourEndsAfterTheDiscoSequence) {
    powerBoard({"G  .  G"});
    engine::Ptr<DiscoBallAndRocketItem> disco = fireRed(ItemType::DiscoBallAndRocket, 1, 0);
    const float end = 1.25f + DiscoBallAndRocketItem::kAfterFiredWait;
    stepSeconds(end - 0.05f);
    EXPECT_FALSE(disco->finished);
    stepSeconds(0.1f);
    EXPECT_TRUE(disco->finished);
    EXPECT_EQ(falls().get_MechanicAnimations(), 0);
    stepSeconds(DiscoBallAndRocketItem::kRemoveBase - 0.1f);
    EXPECT_FALSE(disco->get_SpriteRemoved());
    stepSeconds(0.1f);
    EXPECT_TRUE(disco->get_SpriteRemoved());
    ASSERT_GE(settle(), 0);
    expectAtRest();
}

struct MovedCase {
    const char* name;
    bool putGreen;  // something else fell in; otherwise the cell is left empty
};

class DiscoRayLanding : public DiscoCombos, public ::testing::WithParamInterface<MovedCase> {};

// The board moves while a ray flies: when its cube has left the cell (and
// maybe another item fell in), the landing leaves the cell alone: no
// rocket, no goal counted, no crash.
TEST_P(DiscoRayLanding, ActsOnlyOnTheItemItWasAimedAt) {
    level->AddGoal(Goal("redcubegoal", 10));
    // clang-format off
    powerBoard({"R  G  R",
                "G  .  G",
                "R  G  B"});
    // clang-format on
    engine::Ptr<DiscoBallAndRocketItem> disco = fireRed(ItemType::DiscoBallAndRocket, 1, 1);
    stepSeconds(0.13f);  // the ray at (0, 2) is on its way
    engine::Ptr<Item> aimed(item(0, 2));
    cell(0, 2)->set_CurrentItem(nullptr);
    aimed->RemoveSelf();
    if (GetParam().putGreen) { ASSERT_TRUE(builder->CreateItemAtCell(ItemType::SolidGreen, cell(0, 2))); }
    stepSeconds(raysLanded(3) - 0.13f);
    EXPECT_EQ(pic()[0], std::string(GetParam().putGreen ? "G" : ".") + "  G  H");
    EXPECT_EQ(disco->get_CreatedItems().size(), 2u);
    EXPECT_EQ(goalCount(ItemType::SolidRed), 8);
    ASSERT_GE(settle(), 0);
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(Moves, DiscoRayLanding,
                         ::testing::Values(MovedCase{"Emptied", false}, MovedCase{"OtherItemFellIn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A created rocket that left the board before its turn, and a power-up of
// no one's that fell into a target cell, do not hold the combo: it ends,
// the stranger stays idle, and taps are taken again.
TEST_F(DiscoCombos, NeverWaitsForItemsThatCannotFire) {
    // clang-format off
    powerBoard({"R  G  R",
                "G  .  G",
                "R  G  G"});
    // clang-format on
    engine::Ptr<DiscoBallAndRocketItem> disco = fireRed(ItemType::DiscoBallAndRocket, 1, 1);
    stepSeconds(raysLanded(3));
    ASSERT_EQ(disco->get_CreatedItems().size(), 3u);
    // The rocket at (0, 0) goes (say, collected by an obstacle), and a bomb
    // drops into its cell.
    engine::Ptr<Item> gone(item(0, 0));
    cell(0, 0)->set_CurrentItem(nullptr);
    gone->RemoveSelf();
    engine::Ptr<Item> stranger = builder->CreateSpecialItemWithoutCell(ItemType::Bomb, MatchType::None, {});
    cell(0, 0)->set_CurrentItem(stranger.get());

    ASSERT_GE(settle(), 0) << "the combo waited for ever";
    EXPECT_TRUE(disco->finished);
    EXPECT_FALSE(disco->get_CreatedItems()[2].launched) << "a rocket off the board is not set off";
    EXPECT_FALSE(dynamic_cast<SpecialItem*>(stranger.get())->fired);
    EXPECT_EQ(item(0, 0), stranger.get());
    EXPECT_FALSE(TapListener::IsTapRefused());
    expectAtRest();
}

}  // namespace
}  // namespace powerups
