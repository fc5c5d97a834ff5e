// Rockets: reach along the line through holes, timing of the halves, the
// line held against falls, chains, one hit per frame, score.
#include "tests/powerups/PowerUpFixture.h"

namespace powerups {
namespace {

class Rockets : public PowerUpFixture {};

class RocketReach : public HitPictureFixture {};

// A rocket clears its whole line to both edges, across holes in the board's
// shape, and nothing off its line.
TEST_P(RocketReach, ClearsItsLineToBothEdges) { expectHitLeavesPicture(); }

INSTANTIATE_TEST_SUITE_P(Lines, RocketReach,
                         ::testing::Values(HitCase{"HorizontalMiddle",
                                                   // clang-format off
                {"R  G  #  B  Y",
                 "G  H  R  #  B",
                 "B  Y  G  R  Y"},
                                                   // clang-format on
                                                   1,
                                                   1,
                                                   // clang-format off
                {"R  G  #  B  Y",
                 ".  .  .  #  .",
                 "B  Y  G  R  Y"}},
                                           // clang-format on
                                           HitCase{"HorizontalAtRightEdge",
                                                   // clang-format off
                {"R  G  B",
                 "G  R  H"},
                                                   // clang-format on
                                                   2,
                                                   0,
                                                   // clang-format off
                {"R  G  B",
                 ".  .  ."}},
                                           // clang-format on
                                           HitCase{"VerticalMiddle",
                                                   // clang-format off
                {"R  G  B",
                 "G  #  Y",
                 "B  V  Y",
                 "Y  R  G"},
                                                   // clang-format on
                                                   1,
                                                   1,
                                                   // clang-format off
                {"R  .  B",
                 "G  #  Y",
                 "B  .  Y",
                 "Y  .  G"}},
                                           // clang-format on
                                           HitCase{"VerticalAtTop",
                                                   // clang-format off
                {"B  V",
                 "Y  R",
                 "G  O"},
                                                   // clang-format on
                                                   1,
                                                   2,
                                                   // clang-format off
                {"B  .",
                 "Y  .",
                 "G  ."}}),
                         // clang-format on
                         [](const auto& info) { return std::string(info.param.name); });

// Cell d away explodes d * 0.055 s after firing; the line is released, the
// score raised and taps accepted again exactly at max(c + 3, 12 - c) * 0.055.
TEST_F(Rockets, HalvesExplodeOneCellPerStepAndEndOnTime) {
    powerBoard({"H  R  R  R  R  R  R  R  G"});
    ASSERT_TRUE(hit(0, 0));
    EXPECT_TRUE(TapListener::IsTapRefused());
    EXPECT_TRUE(cell(1, 0)->get_HasItem());
    step(4);  // 0.067 s: distance 1 only
    EXPECT_FALSE(cell(1, 0)->get_HasItem());
    EXPECT_TRUE(cell(2, 0)->get_HasItem());
    step(22);  // 0.433 s: distance 7 done, 8 not yet
    EXPECT_FALSE(cell(7, 0)->get_HasItem());
    EXPECT_TRUE(cell(8, 0)->get_HasItem());
    step(1);
    EXPECT_FALSE(cell(8, 0)->get_HasItem());
    EXPECT_EQ(score(), 0) << "the tally is raised once, at the end";
    EXPECT_GT(cell(3, 0)->get_FallRejections(), 0);

    step(12);  // 0.65 s
    EXPECT_TRUE(TapListener::IsTapRefused());
    step(1);  // 0.667 s >= 0.66 s
    EXPECT_FALSE(TapListener::IsTapRefused());
    EXPECT_EQ(score(), 250 + 8 * 10);
    EXPECT_EQ(cell(3, 0)->get_FallRejections(), 0);
    EXPECT_EQ(playedEffect(HorizontalRocketItem::kFireSound), 1);
    ASSERT_GE(settle(), 0);
    expectAtRest();
}

// The rocket's own score counts even when its line holds nothing to hit.
TEST_F(Rockets, OwnScoreAlwaysRaised) {
    powerBoard({"#  .  H  .  #"});
    hit(2, 0);
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(score(), 250);
}

// Firing hides the rocket and shows both halves with running trails; they
// fly apart along the line and the rocket goes one frame after its end.
TEST_F(Rockets, FiresAsTwoHalvesWithTrails) {
    // clang-format off
    powerBoard({"R  V  R",
                "R  .  R"});
    // clang-format on
    engine::Ptr<VerticalRocketItem> rocket(at<VerticalRocketItem>(1, 1));
    RocketHalf& down = rocket->get_FirstHalf();
    RocketHalf& up = rocket->get_SecondHalf();
    EXPECT_FALSE(down.get_Sprite()->isVisible());
    EXPECT_FALSE(down.get_Trail()->isActive());
    EXPECT_EQ(rocket->sprite->getPictureName(), PowerUpPictures::kVerticalRocket);
    EXPECT_EQ(up.get_Sprite()->getPictureName(), PowerUpPictures::kRocketTop);

    hit(1, 1);
    EXPECT_EQ(rocket->sprite->getOpacity(), 0);
    EXPECT_TRUE(rocket->sprite->isVisible());
    EXPECT_TRUE(down.get_Sprite()->isVisible() && up.get_Sprite()->isVisible());
    EXPECT_TRUE(down.get_Trail()->isActive() && up.get_Trail()->isActive());
    step(10);
    EXPECT_LT(down.get_Sprite()->getPositionY(), down.get_Home().y - 100.f);
    EXPECT_GT(up.get_Sprite()->getPositionY(), up.get_Home().y + 100.f);
    EXPECT_FLOAT_EQ(down.get_Sprite()->getPositionX(), down.get_Home().x);
    ASSERT_GE(settle(), 0);
    step();  // the removal one frame after the end
    EXPECT_EQ(rocket->sprite->getParent(), nullptr);
    EXPECT_TRUE(rocket->get_Removed());
    EXPECT_EQ(rocket->lastCell, nullptr);
}

// A rocket reaching a bomb sets it off (its square goes too); reaching
// another rocket fires that rocket along its own line.
TEST_F(Rockets, ChainsIntoBombsAndRockets) {
    // clang-format off
    powerBoard({"Y  G  B  R  Y",
                "G  B  R  G  B",
                "H  R  * V  Y",
                "B  G  Y  O  R",
                "R  Y  G  B  P"});
    // clang-format on
    hit(0, 2);
    ASSERT_GE(settle(), 0);
    // clang-format off
    EXPECT_EQ(pic(), normalized({"Y  G  B  .  Y",
                                 "G  .  .  .  B",
                                 ".  .  .  .  .",
                                 "B  .  .  .  R",
                                 "R  Y  G  .  P"}));
    // clang-format on
    expectAtRest();
}

// Two rockets reaching one rocket in the same frame set it off once: it
// fires once and its line scores once.
TEST_F(Rockets, SpecialItemHitTwiceInOneFrameFiresOnce) {
    // clang-format off
    powerBoard({"R  G  R",
                "H  V  H",
                "R  B  R"});
    // clang-format on
    hit(0, 1);
    hit(2, 1);  // same frame: both reach the vertical rocket together
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(playedEffect(HorizontalRocketItem::kFireSound), 3);
    EXPECT_EQ(score(), 250 + 250 + (250 + 20));
    // clang-format off
    EXPECT_EQ(pic(), normalized({"R  .  R",
                                 ".  .  .",
                                 "R  .  R"}));
    // clang-format on
}

// A crate crossed by two rockets in the same frame loses one layer, not
// two, and each hit it takes scores.
TEST_F(Rockets, CrossingRocketsHitACellOncePerFrame) {
    // clang-format off
    powerBoard({"#  C3 #",
                "H  C3 .",
                "#  V  #"});
    // clang-format on
    hit(0, 1);
    hit(1, 0);
    ASSERT_GE(settle(), 0);
    // clang-format off
    EXPECT_EQ(pic(), normalized({"#  C2 #",
                                 ".  C2 .",
                                 "#  .  #"}));
    // clang-format on
}

// Immune items are skipped without score; their line goes on past them.
TEST_F(Rockets, ImmuneItemIsSkipped) {
    powerBoard({"R  S  H  S  R"});
    hit(2, 0);
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(pic(), normalized({".  S  .  S  ."}));
    EXPECT_EQ(score(), 250 + 20);
}

// Items that leave without exploding count by the rockets' leftover rule.
TEST_F(Rockets, LeftoverRuleCountsItemsThatLeft) {
    powerBoard({"L  H  R"});
    hit(1, 0);
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(pic(), normalized({".  .  ."}));
    EXPECT_EQ(score(), 250 + 50 + 10);
}

// An absorbed power-up reached by a rocket does not fire: it is marked
// finished and goes at once.
TEST_F(Rockets, AbsorbedItemDoesNotFire) {
    // clang-format off
    powerBoard({"H  V  R",
                "R  G  B"});
    // clang-format on
    engine::Ptr<SpecialItem> swallowed(at<SpecialItem>(1, 1));
    swallowed->absorbed = true;
    hit(0, 1);
    ASSERT_GE(settle(), 0);
    EXPECT_TRUE(swallowed->finished);
    EXPECT_FALSE(swallowed->fired);
    EXPECT_TRUE(swallowed->get_Removed());
    // clang-format off
    EXPECT_EQ(pic(), normalized({".  .  .",
                                 "R  G  B"}));
    // clang-format on
    expectAtRest();
}

// While a horizontal rocket flies, its row takes no falling item: columns
// above it wait, and everything drops once the line is released.
TEST_F(Rockets, RowHeldAgainstFallsUntilReleased) {
    // clang-format off
    powerBoard({"G  G  G",
                "H  R  R",
                "R  .  R"});
    // clang-format on
    falling();
    hit(0, 1);
    step(20);
    EXPECT_FALSE(cell(1, 1)->get_HasItem()) << "nothing falls into the rocket's row";
    EXPECT_TRUE(cell(1, 2)->get_HasItem());
    EXPECT_FALSE(cell(1, 0)->get_HasItem()) << "the column below the row cannot be reached either";
    ASSERT_GE(settle(), 0);
    // clang-format off
    EXPECT_EQ(pic(), normalized({".  .  .",
                                 "G  .  G",
                                 "R  G  R"}));
    // clang-format on
    expectAtRest();
}

}  // namespace
}  // namespace powerups
