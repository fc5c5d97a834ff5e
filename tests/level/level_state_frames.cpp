// The frame step: when the level is won and when it is out of moves.
#include "tests/turn/fall_fixture.h"

namespace {

class LevelFrames : public FallFixture {
protected:
    // The board quiet, the level stepped from this frame on.
    void startQuiet(const std::vector<std::string>& picture = {"R  B"}) {
        fallBoard(picture);
        startLevel();
        startFrame = RecordingLevelScreen::Frame();
    }
    int framesSinceStart(int frame) const { return frame - startFrame; }
    int startFrame = 0;
};

// All goals met on a still board: the 31st settled frame tells the screen,
// not the 30th, and every frame after it tells it again.
TEST_F(LevelFrames, WinOnThe31stSettledFrame) {
    level->AddGoal(Goal("redcubegoal", 1));
    level->DecreaseGoal(ItemType::SolidRed, false);
    startQuiet();
    step(30);
    EXPECT_EQ(screen.completeCalls, 0);
    EXPECT_EQ(level->completeFrames, 30);
    step();
    EXPECT_EQ(screen.completeCalls, 1);
    step(5);
    EXPECT_EQ(screen.completeCalls, 6);
    EXPECT_EQ(screen.outOfMovesCalls, 0);
}

// A level without goals is complete as soon as the board has been still.
TEST_F(LevelFrames, NoGoalsCompletesAfterTheWait) {
    startQuiet();
    step(31);
    EXPECT_EQ(framesSinceStart(screen.completeFrame), 31);
}

// Moves used up with a goal open: out of moves on the 31st settled frame;
// extra moves reopen the level.
TEST_F(LevelFrames, OutOfMovesOnThe31stSettledFrame) {
    level->AddGoal(Goal("redcubegoal", 5));
    level->moveCount = 1;
    level->IncreaseMoveCount();
    startQuiet();
    step(30);
    EXPECT_EQ(screen.outOfMovesCalls, 0);
    step();
    EXPECT_EQ(screen.outOfMovesCalls, 1);
    EXPECT_EQ(screen.completeCalls, 0);

    level->ContinueLevel();
    step(60);
    EXPECT_EQ(screen.outOfMovesCalls, 1);
    EXPECT_EQ(level->outOfMovesFrames, 0);
}

// Any activity starts the count again: a mechanic animation in the middle
// of the wait puts the decision 31 frames after it ends.
TEST_F(LevelFrames, ActivityRestartsTheWait) {
    startQuiet();
    step(20);
    falls().IncreaseMechanicAnimation();
    step(5);
    falls().DecreaseMechanicAnimation();
    const int quietFrom = RecordingLevelScreen::Frame();
    step(40);
    EXPECT_EQ(screen.completeFrame - quietFrom, 31);
}

// A pending goal change (a can toss hit) holds both decisions while raised.
TEST_F(LevelFrames, BlockWinHoldsTheDecision) {
    level->AddGoal(Goal("redcubegoal", 1));
    level->moveCount = 1;
    level->IncreaseMoveCount();
    startQuiet();
    level->IncreaseBlockWin();
    step(60);
    EXPECT_EQ(screen.outOfMovesCalls, 0);
    level->DecreaseBlockWin();
#ifndef PLIMBO_CHECKS
    level->DecreaseBlockWin();  // unmatched: ignored (check builds stop: counter_checks)
#endif
    EXPECT_EQ(level->get_BlockWin(), 0);
    step(31);
    EXPECT_EQ(screen.outOfMovesCalls, 1);
}

// The last move sends the last goal cube flying: the board is not settled
// while it flies, so the level is never declared out of moves, and it is
// won 31 frames after the cube arrives.
TEST_F(LevelFrames, LastGoalCubeInFlightIsNoLoss) {
    goalIcon(ItemType::SolidRed, {300, 1250});
    level->AddGoal(Goal("redcubegoal", 1));
    level->moveCount = 1;
    startQuiet({"R  B"});
    level->IncreaseMoveCount();
    ASSERT_TRUE(grid->ExplodeCell(cell(0, 0), nullptr));
    ASSERT_TRUE(level->IsGoalsCompleted());  // counted as done while flying

    int arrived = -1;
    for (int i = 0; i < 200 && screen.completeCalls == 0; ++i) {
        step();
        if (arrived < 0 && level->get_Goals()[0].Count == 0) arrived = RecordingLevelScreen::Frame();
    }
    ASSERT_GT(arrived, 0);
    EXPECT_GT(framesSinceStart(arrived), 20);  // a real flight, not an instant count
    EXPECT_EQ(screen.completeFrame - arrived, 31);
    EXPECT_EQ(screen.outOfMovesCalls, 0);
}

// A goal item flying without any animation counter (a released bird) still
// keeps the level from ending: no loss with the moves used up, no win until
// it has arrived.
TEST_F(LevelFrames, FlightWithoutCounterHoldsTheEnd) {
    level->AddGoal(Goal("birdgoal", 1));
    level->moveCount = 1;
    level->IncreaseMoveCount();
    startQuiet();
    level->IncreaseFlyingToGoal(ItemType::Bird);
    step(90);
    EXPECT_EQ(screen.outOfMovesCalls, 0);
    EXPECT_EQ(screen.completeCalls, 0);
    EXPECT_FALSE(level->IsBoardSettled());

    level->DecreaseGoal(ItemType::Bird, true);
    level->DecreaseFlyingToGoal(ItemType::Bird);
    const int arrived = RecordingLevelScreen::Frame();
    step(31);
    EXPECT_EQ(screen.completeFrame - arrived, 31);
    EXPECT_EQ(screen.outOfMovesCalls, 0);
}

// Falls and refills run from the frame step: a removal empties a cell and
// the board refills before the level decides.
TEST_F(LevelFrames, FallsRunFromTheFrameStep) {
    fallBoard({"R", "B"});
    groups({{{kGreen}}});
    refillTops({1});
    startLevel();
    removeItem(0, 0);
    const int removedAt = RecordingLevelScreen::Frame();
    step(200);
    EXPECT_EQ(fallPicture(), normalized({"G", "R"}));
    EXPECT_GT(screen.completeFrame - removedAt, 31);  // the falls came first
    expectAtRest();
}

}  // namespace
