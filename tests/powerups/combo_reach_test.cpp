// The rocket and bomb combos and the double disco ball: exactly which cells
// each clears on a small board, how long it takes, and that it leaves the
// board at rest.
#include "tests/powerups/combo_fixture.h"

namespace powerups {
namespace {

struct ReachCase {
    const char* name;
    ItemType kind;
    std::vector<std::string> before;  // "." where the combo stands
    int x, y;
    std::vector<std::string> after;
    float seconds;  // from the firing to the board being still
};

class ComboReach : public ComboFixture, public ::testing::WithParamInterface<ReachCase> {};

// Each combo clears its own shape and nothing else, clipped to the board;
// holes and immune items stay; an item hit by two sweeps in one frame loses
// one layer; the combo ends when its sequence says and leaves no counter up.
TEST_P(ComboReach, ClearsItsShapeAndEndsOnTime) {
    const ReachCase& c = GetParam();
    powerBoard(c.before);
    engine::Ptr<SpecialItem> combo = placeCombo(c.kind, c.x, c.y);
    ASSERT_TRUE(combo);
    ASSERT_TRUE(hit(c.x, c.y));
    EXPECT_TRUE(combo->fired);
    const int frames = settle();
    ASSERT_GE(frames, 0) << "never came to rest";
    EXPECT_NEAR(frames, c.seconds * 60.f, 2.0);
    EXPECT_EQ(pic(), normalized(c.after));
    EXPECT_TRUE(combo->finished);
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Combos, ComboReach,
    ::testing::Values(
        ReachCase{"RocketAndBombCentre",
                  ItemType::RocketAndBomb,
                  // clang-format off
                  {"G  G  G  G  G  G  G",
                   "G  G  G  G  G  G  G",
                   "G  G  G  G  G  G  G",
                   "G  G  G  .  G  G  S",
                   "G  G  G  G  C2 G  G",
                   "G  G  G  G  G  G  G",
                   "G  G  G  G  G  G  G"},
                  // clang-format on
                  3,
                  3,
                  // clang-format off
                  {"G  G  .  .  .  G  G",
                   "G  G  .  .  .  G  G",
                   ".  .  .  .  .  .  .",
                   ".  .  .  .  .  .  S",
                   ".  .  .  .  C1 .  .",
                   "G  G  .  .  .  G  G",
                   "G  G  .  .  .  G  G"},
                  // clang-format on
                  RocketAndBombItem::Duration(3, 3)},
        ReachCase{"RocketAndBombCorner",
                  ItemType::RocketAndBomb,
                  // clang-format off
                  {"G  G  G  G",
                   "G  G  G  G",
                   "G  G  G  G",
                   ".  G  #  G"},
                  // clang-format on
                  0,
                  0,
                  // clang-format off
                  {".  .  G  G",
                   ".  .  G  G",
                   ".  .  .  .",
                   ".  .  #  ."},
                  // clang-format on
                  RocketAndBombItem::Duration(0, 0)},
        ReachCase{"DoubleRocket",
                  ItemType::DoubleRocket,
                  // clang-format off
                  {"G  G  G  G",
                   "G  .  S  G",
                   "G  G  G  G"},
                  // clang-format on
                  1,
                  1,
                  // clang-format off
                  {"G  .  G  G",
                   ".  .  S  .",
                   "G  .  G  G"},
                  // clang-format on
                  DoubleRocketItem::Duration(1, 1)},
        ReachCase{"DoubleBombAtTheTop",
                  ItemType::DoubleBomb,
                  // clang-format off
                  {"G  G  G  G  G  G",
                   "G  .  G  G  G  G",
                   "G  G  G  S  G  G",
                   "G  G  G  G  G  G",
                   "G  G  G  G  G  G",
                   "G  G  G  G  G  G"},
                  // clang-format on
                  1,
                  4,
                  // clang-format off
                  {".  .  .  .  .  G",
                   ".  .  .  .  .  G",
                   ".  .  .  S  .  G",
                   ".  .  .  .  .  G",
                   ".  .  .  .  .  G",
                   "G  G  G  G  G  G"},
                  // clang-format on
                  DoubleBombItem::Duration()},
        ReachCase{"DoubleDiscoBall",
                  ItemType::DoubleDiscoBall,
                  // clang-format off
                  {"G  Y  G  B  G",
                   "G  H  G  R  #",
                   "G  G  .  * G",
                   "G  S  G  G  G",
                   "O  G  P  G  C2"},
                  // clang-format on
                  2,
                  2,
                  // clang-format off
                  {".  .  .  .  .",
                   ".  .  .  .  #",
                   ".  .  .  .  .",
                   ".  S  .  .  .",
                   ".  .  .  .  C1"},
                  // clang-format on
                  DoubleDiscoBallItem::kEffectSeconds + 3 * DoubleDiscoBallItem::kRingSeconds}),
    [](const auto& info) { return std::string(info.param.name); });

// A double rocket crossing a bomb sets it off as a half passes; the bomb
// then bursts its own square, so the chain reaches past the two lines.
TEST_F(ComboFixture, DoubleRocketSetsOffABombOnItsLine) {
    // clang-format off
    powerBoard({"G  G  G  G  G",
                "G  .  G  * G",
                "G  G  G  G  G",
                "G  G  G  G  G"});
    // clang-format on
    engine::Ptr<BombItem> bomb(at<BombItem>(3, 2));
    placeCombo(ItemType::DoubleRocket, 1, 2);
    hit(1, 2);
    stepSeconds(DoubleRocketItem::kWaitSeconds + 2 * HorizontalRocketItem::ExplodeTime + 0.02f);
    EXPECT_TRUE(bomb->fired) << "set off when the right half passed";
    ASSERT_GE(settle(), 0);
    // clang-format off
    EXPECT_EQ(pic(), normalized({"G  .  .  .  .",
                                 ".  .  .  .  .",
                                 "G  .  .  .  .",
                                 "G  .  G  G  G"}));
    // clang-format on
    expectAtRest();
}

// The double disco ball swallows a rocket in its rings: it neither fires
// nor scores, so the tally is the combo's 8000 plus the cubes.
TEST_F(ComboFixture, DoubleDiscoSwallowsPowerUpsWithoutFiring) {
    // clang-format off
    powerBoard({"G  G  G",
                "G  .  G",
                "H  G  G"});
    // clang-format on
    engine::Ptr<HorizontalRocketItem> rocket(at<HorizontalRocketItem>(0, 0));
    placeCombo(ItemType::DoubleDiscoBall, 1, 1);
    hit(1, 1);
    ASSERT_GE(settle(), 0);
    EXPECT_FALSE(rocket->fired);
    EXPECT_TRUE(rocket->get_Removed());
    EXPECT_EQ(playedEffect(HorizontalRocketItem::kFireSound), 0);
    EXPECT_EQ(score(), DoubleDiscoBallItem::kFixedScore + 7 * 10);
    expectAtRest();
}

// Falls wait only from the first ring to the end of the double disco ball.
TEST_F(ComboFixture, DoubleDiscoHoldsFallsOnlyWhileItsRingsGo) {
    // clang-format off
    powerBoard({"G  G  G",
                "G  .  G"});
    // clang-format on
    engine::Ptr<SpecialItem> combo = placeCombo(ItemType::DoubleDiscoBall, 1, 0);
    hit(1, 0);
    stepSeconds(3.1f);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_TRUE(cell(0, 0)->get_HasItem());
    stepSeconds(0.1f);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 1);
    EXPECT_FALSE(cell(0, 0)->get_HasItem()) << "ring 1 has gone";
    ASSERT_GE(settle(), 0);
    expectAtRest();
}

}  // namespace
}  // namespace powerups
