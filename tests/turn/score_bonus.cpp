// The end-of-level bonus: spare moves fly to items and become rockets worth
// 2000 each, every rocket on the board fires from the top row down, and the
// bonus ends after 15 quiet frames with the board at rest.
#include "tests/turn/score_fixture.h"

namespace scoretest {
namespace {

class Bonus : public ScoreFixture {
protected:
    void SetUp() override {
        ScoreFixture::SetUp();
        // Every raw draw 0: a shuffle rotates left by one, rockets are horizontal.
        Mathf::Random::SetScriptedSource([] { return 0u; });
    }
};

// A level won without a spare move finishes the bonus at once, and a second
// start in the same level does nothing.
TEST_F(Bonus, NoSpareMoveFinishesAtOnce) {
    play({"R  G  B"});
    startBonus(0);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(ScoreManager::getInstance().IsBonusFinished());
    EXPECT_EQ(bonus().get_Trails(), 0);
    EXPECT_TRUE(conex::cnxFlowManager::isIdle());
    ScoreManager::getInstance().StartMovesLeftBonus(kMovesPos, [this] { ++finishedCalls; });
    step(60);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(score(), 0);
    EXPECT_TRUE(screen.shown.empty());
}

// Five spare moves and three replaceable items: three trails leave 0.2 s
// apart counting the moves down 2, 1, 0, each turns its item into a rocket
// worth 2000 in white, the rockets then fire and add their own scores, and
// the board ends at rest with nothing of the bonus left on screen.
TEST_F(Bonus, SpareMovesBecomeRocketsThatAllFire) {
    // clang-format off
    play({"C9  C9  C9",
          "R   G   B"});
    // clang-format on
    const int start = frame();
    startBonus(5);
    ASSERT_EQ(bonus().get_Trails(), 3);
    EXPECT_EQ(trailsOnScreen(), 3);

    step(63);  // 1.05 s: every trail has landed, no rocket fired yet
    EXPECT_EQ(screen.shown, (std::vector<int>{2, 1, 0}));
    // The first leaves in the first frame, the others once 0.2 s and 0.4 s have passed.
    EXPECT_EQ(screen.shownFrames, (std::vector<int>{start + 1, start + 12, start + 24}));
    // clang-format off
    EXPECT_EQ(pic(), normalized({"C9  C9  C9",
                                 "H   H   H"}));
    // clang-format on
    EXPECT_EQ(bonus().get_Converted(), 3);
    EXPECT_EQ(score(), 3 * EndLevelBonus::kPointsPerMove);
    EXPECT_EQ(trailsOnScreen(), 0);
    EXPECT_EQ(playedEffect(EndLevelBonus::kTrailSound), 3);
    EXPECT_EQ(playedEffect(EndLevelBonus::kConvertSound), 3);
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::SolidRed), 0);
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::Rocket), 3);
    for (const engine::BitmapText* label : floatingNumbers()) {
        EXPECT_EQ(label->getString(), "2000");
        EXPECT_EQ(label->getFntFile(), "fonts/numberwhite.fnt");
    }

    ASSERT_GE(runBonus(), 0);
    EXPECT_EQ(finishedCalls, 1);
    // The first rocket sets the other two off; each counts its own 250.
    EXPECT_EQ(score(), 3 * EndLevelBonus::kPointsPerMove + 3 * HorizontalRocketItem::kScore);
    // clang-format off
    EXPECT_EQ(pic(), normalized({".   .   .",
                                 "C9  C9  C9"}));
    // clang-format on
    expectAtRest();
    step(61);
    EXPECT_TRUE(floatingNumbers().empty());
    EXPECT_EQ(trailsOnScreen(), 0);
}

// A trail whose item left its cell before it landed converts nothing and
// scores nothing; the bonus still ends.
TEST_F(Bonus, TrailLandingOnAChangedCellConvertsNothing) {
    play({"C9  R  C9"});
    startBonus(1);
    ASSERT_EQ(bonus().get_Trails(), 1);
    ASSERT_TRUE(grid->ExplodeCell(cell(1, 0), nullptr));  // the cube goes before the trail lands
    const int cubeScore = score();
    ASSERT_GE(runBonus(), 0);
    EXPECT_EQ(bonus().get_Converted(), 0);
    EXPECT_EQ(score(), cubeScore);
    EXPECT_EQ(playedEffect(EndLevelBonus::kConvertSound), 0);
    EXPECT_EQ(pic(), normalized({"C9  .  C9"}));
    EXPECT_EQ(screen.shown, std::vector<int>{0});
    expectAtRest();
}

// The bonus ends in exactly the 15th consecutive frame without animation;
// an animation in between starts the count again.
TEST_F(Bonus, EndsAfterExactlyFifteenQuietFrames) {
    play({"C9"});
    falls().IncreaseMechanicAnimation();
    startBonus(2);
    step(40);  // past the 0.5 s lead; nothing to fire
    EXPECT_EQ(bonus().get_QuietFrames(), 0);
    falls().DecreaseMechanicAnimation();
    step(14);
    EXPECT_EQ(bonus().get_QuietFrames(), 14);
    falls().IncreaseMechanicAnimation();
    step(1);
    EXPECT_EQ(bonus().get_QuietFrames(), 0);
    falls().DecreaseMechanicAnimation();
    step(14);
    EXPECT_EQ(finishedCalls, 0);
    step(1);
    EXPECT_EQ(finishedCalls, 1);
    step(30);
    EXPECT_EQ(finishedCalls, 1);
    expectAtRest();
}

// Rockets already on the board fire too, top row first, 0.2 s apart; bombs
// are passed (and kept from fusing) but never set off.
TEST_F(Bonus, BoardRocketsFireFromTheTopRowDown) {
    // clang-format off
    play({"H   C9  C9",
          "*  C9  V"});
    // clang-format on
    engine::Ptr<SpecialItem> top(dynamic_cast<SpecialItem*>(item(0, 1)));
    engine::Ptr<SpecialItem> bottom(dynamic_cast<SpecialItem*>(item(2, 0)));
    engine::Ptr<SpecialItem> bomb(dynamic_cast<SpecialItem*>(item(0, 0)));
    ASSERT_TRUE(top && bottom && bomb);
    startBonus(1);
    EXPECT_EQ(bonus().get_Trails(), 0);

    int topFired = -1;
    int bottomFired = -1;
    for (int i = 0; i < 600 && finishedCalls == 0; ++i) {
        step();
        if (topFired < 0 && top->fired) topFired = frame();
        if (bottomFired < 0 && bottom->fired) bottomFired = frame();
    }
    ASSERT_EQ(finishedCalls, 1);
    ASSERT_GT(topFired, 0);
    EXPECT_EQ(bottomFired - topFired, 12);
    EXPECT_FALSE(bomb->fired);
    EXPECT_TRUE(bomb->noCombo);
    // clang-format off
    EXPECT_EQ(pic(), normalized({".   C8  .",
                                 "*  C9  C7"}));
    // clang-format on
    EXPECT_EQ(score(), 2 * HorizontalRocketItem::kScore);
    expectAtRest();
}

// Level tear-down in the middle of the bonus: nothing of it runs later, the
// trails still flying convert nothing and the screen is never called back.
TEST_F(Bonus, TearDownStopsEverythingLater) {
    play({"R  G  B"});
    startBonus(3);
    step(5);
    conex::cnxFlowManager::reset();
    ScoreManager::cleanUp();
    step(120);
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_EQ(pic(), normalized({"R  G  B"}));
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(trailsOnScreen(), 0);
}

}  // namespace
}  // namespace scoretest
