// The headless session frame by frame: when the level decides and that the
// board is at rest between taps.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "game/board/FallManager.h"
#include "game/board/TapListener.h"
#include "game/level/Level.h"
#include "game/play/BoardRestCheck.h"
#include "game/play/PlaySession.h"
#include "tests/play/PlayTestLevel.h"

namespace {

using playtest::TestLevel;

std::unique_ptr<PlaySession> StartTestLevel(const TestLevel& level, const std::string& name, uint32_t seed = 1) {
    playtest::UseBuiltResources();
    std::string error;
    std::unique_ptr<PlaySession> session = PlaySession::Start(LevelSource::File(level.Write(name)), seed, error);
    EXPECT_TRUE(session) << error;
    return session;
}

const TestLevel kTwoReds{{"Y Y Y", "B B Y", "R R Y"}, 5, {{"redcubegoal", 2}}};

// The win is declared on the level's 31st settled frame after the last goal
// item arrived, not earlier, and the end sequence then runs to its end.
TEST(SessionTest, WinComesOnThe31stSettledFrame) {
    auto session = StartTestLevel(kTwoReds, "win31");
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->TapCell(0, 0));
    const Level& level = *session->host().get_Level();
    for (int i = 0; i < PlaySession::kMaxSettleFrames && level.completeFrames == 0; ++i) session->Step();
    ASSERT_EQ(level.completeFrames, 1);  // the first settled frame
    session->Step(29);
    EXPECT_EQ(session->host().get_State(), PlayHost::State::Playing);
    session->Step(1);
    EXPECT_EQ(session->host().get_State(), PlayHost::State::Won);
    session->Finish();
    EXPECT_TRUE(session->host().IsEndSequenceFinished());
}

// After every settled tap the board is at rest: counters back, cells and
// items paired (the check debug builds run on every quiet frame).
TEST(SessionTest, BoardIsAtRestAfterEverySettledTap) {
    auto session = StartTestLevel({{"R R B", "B B R", "R R B"}, 3, {{"redcubegoal", 9}}}, "rest");
    ASSERT_TRUE(session);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {2, 0}, {1, 1}}) {
        session->TapCell(x, y);
        ASSERT_TRUE(session->StepUntilQuiet());
        const auto broken = BoardRestCheck::Broken(*session->host().get_Level());
        EXPECT_TRUE(broken.empty()) << broken.front();
    }
}

// The rest check names the counter that was left raised.
TEST(SessionTest, RestCheckNamesARaisedCounter) {
    auto session = StartTestLevel(kTwoReds, "raised");
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->StepUntilQuiet());
    FallManager::getInstance().IncreaseMechanicAnimation();
    TapListener::IncreaseBlockRequest();
    const auto broken = BoardRestCheck::Broken(*session->host().get_Level());
    FallManager::getInstance().DecreaseMechanicAnimation();
    TapListener::DecreaseBlockRequest();
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_NE(broken[0].find("TapListener block count is 1"), std::string::npos) << broken[0];
    EXPECT_NE(broken[1].find("FallManager mechanic animations is 1"), std::string::npos) << broken[1];
}

#ifdef PLIMBO_CHECKS
// Checked builds stop on the first quiet frame with a counter left raised,
// naming it, instead of playing on with a board that refuses every tap.
TEST(SessionDeathTest, QuietFrameWithARaisedCounterStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto session = StartTestLevel(kTwoReds, "death");
            session->StepUntilQuiet();
            TapListener::IncreaseBlockRequest();
            session->Step();
        },
        "board invariant broken at rest: TapListener block count is 1");
}
#endif

// The tap block count allowed at rest follows the level's state.
TEST(SessionTest, TapBlocksAtRestFollowTheLevelState) {
    Level level;
    level.moveCount = 5;
    EXPECT_TRUE(BoardRestCheck::TapBlocksAtRest(level, 0));
    EXPECT_FALSE(BoardRestCheck::TapBlocksAtRest(level, 1));
    level.movesUsed = 5;
    EXPECT_TRUE(BoardRestCheck::TapBlocksAtRest(level, 1));
    EXPECT_FALSE(BoardRestCheck::TapBlocksAtRest(level, 0));
    level.goalsCompleted = true;
    EXPECT_TRUE(BoardRestCheck::TapBlocksAtRest(level, 2));
    EXPECT_FALSE(BoardRestCheck::TapBlocksAtRest(level, 0));
}

// The debug keys (0 wins, 1 runs out of moves) come in through the input
// seam like any key, and exist only in debug builds: a release build must
// not hand a player the win.
TEST(SessionTest, DebugKeysOnlyInDebugBuilds) {
    struct Case {
        engine::KeyCode key;
        PlayHost::State debugState;
    };
    const Case cases[] = {{engine::KeyCode::Digit0, PlayHost::State::Won},
                          {engine::KeyCode::Digit1, PlayHost::State::OutOfMoves}};
    for (const Case& c : cases) {
        auto session = StartTestLevel(kTwoReds, "debugkey");
        ASSERT_TRUE(session);
        ASSERT_TRUE(session->StepUntilQuiet());
        const bool handled = engine::Director::getInstance().getInputDispatcher().dispatchKey(c.key);
        session->Step(120);
#ifndef NDEBUG
        EXPECT_TRUE(handled);
        EXPECT_EQ(session->host().get_State(), c.debugState);
#else
        EXPECT_FALSE(handled);
        EXPECT_EQ(session->host().get_State(), PlayHost::State::Playing);
        EXPECT_EQ(session->host().get_Level()->get_MovesLeft(), 5);
#endif
    }
}

}  // namespace
