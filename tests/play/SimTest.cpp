// Whole games played headless through the sim's library call, with exact
// boards: what the player sees after each sequence of taps.
#include <gtest/gtest.h>

#include "game/play/PlaySession.h"
#include "tests/play/PlayTestLevel.h"

namespace {

using playtest::TestLevel;

class SimTest : public ::testing::Test {
protected:
    void SetUp() override { playtest::UseBuiltResources(); }

    SessionResult Sim(const TestLevel& level, std::vector<std::pair<int, int>> taps, uint32_t seed = 1) {
        std::string error;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::optional<SessionResult> result =
            PlaySession::Simulate(LevelSource::File(level.Write(info->name())), seed, taps, error);
        EXPECT_TRUE(result.has_value()) << error;
        return result.value_or(SessionResult{});
    }
};

// A lone cube is a wrong move: it costs no move, changes nothing and is
// reported as rejected.
TEST_F(SimTest, LoneCubeCostsNothing) {
    TestLevel level{{"R B", "B R"}, 5, {{"redcubegoal", 3}}};
    const SessionResult result = Sim(level, {{0, 0}});
    EXPECT_EQ(result.movesLeft, 5);
    EXPECT_EQ(result.state, PlayHost::State::Playing);
    ASSERT_EQ(result.rejectedTaps.size(), 1u);
    EXPECT_EQ(result.rejectedTaps[0], (std::pair{0, 0}));
    EXPECT_EQ(result.board.Picture(), (std::vector<std::string>{"R B", "B R"}));
    ASSERT_EQ(result.goals.size(), 1u);
    EXPECT_EQ(result.goals[0].remaining, 3);
}

// A blast costs one move, lowers the goal of the collected colour only, and
// the board settles with the items above dropped and the top refilled.
TEST_F(SimTest, BlastCountsMoveAndGoalsAndRefills) {
    TestLevel level{{"Y Y Y", "B B Y", "R R Y"}, 5, {{"redcubegoal", 3}, {"blueCubeGoal", 5}}};
    const SessionResult result = Sim(level, {{0, 0}});
    EXPECT_EQ(result.movesLeft, 4);
    EXPECT_TRUE(result.rejectedTaps.empty());
    EXPECT_EQ(result.state, PlayHost::State::Playing);
    ASSERT_EQ(result.goals.size(), 2u);
    EXPECT_EQ(result.goals[0].kind, "redcubegoal");
    EXPECT_EQ(result.goals[0].remaining, 1);
    EXPECT_EQ(result.goals[1].kind, "blueCubeGoal");  // as the file writes it
    EXPECT_EQ(result.goals[1].remaining, 5);
    EXPECT_EQ(result.board.Picture(), (std::vector<std::string>{"Y Y Y", "Y Y Y", "B B Y"}));
    EXPECT_GT(result.score, 0);
}

// The last goal met wins once the board has been still; two blasts in a
// row each settle before the next tap.
TEST_F(SimTest, MeetingTheGoalsWins) {
    TestLevel level{{"Y Y Y", "B B Y", "R R Y"}, 5, {{"redcubegoal", 2}, {"bluecubegoal", 2}}};
    const SessionResult result = Sim(level, {{0, 0}, {0, 0}});
    EXPECT_EQ(result.state, PlayHost::State::Won);
    EXPECT_EQ(result.movesLeft, 3);
    for (const GoalState& goal : result.goals) EXPECT_EQ(goal.remaining, 0) << goal.kind;
}

// Using the last move with goals open ends the level out of moves, and a
// tap after the end does nothing.
TEST_F(SimTest, LastMoveWithGoalsOpenIsOutOfMoves) {
    TestLevel level{{"Y Y Y", "B B Y", "R R Y"}, 1, {{"redcubegoal", 5}}};
    const SessionResult result = Sim(level, {{0, 0}, {0, 1}});
    EXPECT_EQ(result.state, PlayHost::State::OutOfMoves);
    EXPECT_EQ(result.movesLeft, 0);
    EXPECT_EQ(result.goals.at(0).remaining, 3);
    EXPECT_EQ(result.rejectedTaps, (std::vector<std::pair<int, int>>{{0, 1}}));
}

// A group of five leaves a rocket in the tapped cell, and the cubes above
// the others drop into the emptied row once the merge has ended.
TEST_F(SimTest, FiveCubesLeaveAPowerUpAndTheRestFalls) {
    TestLevel level{{"Y Y Y Y Y", "B B B B B", "R R R R R"}, 5, {{"redcubegoal", 9}}, {4}};
    const SessionResult result = Sim(level, {{2, 0}});
    EXPECT_EQ(result.movesLeft, 4);
    const std::vector<std::string> picture = result.board.Picture();
    ASSERT_EQ(picture.size(), 3u);
    EXPECT_EQ(picture[0], "G G Y G G");
    EXPECT_EQ(picture[1], "Y Y B Y Y");
    EXPECT_TRUE(picture[2] == "B B V B B" || picture[2] == "B B H B B") << picture[2];
    EXPECT_EQ(result.goals.at(0).remaining, 4);  // every cube of the group counts, the tapped one too
}

// A hole in the board shows as a missing cell, and items do not fall into it.
TEST_F(SimTest, MissingCellsStayMissing) {
    TestLevel level{{"Y # Y", "R R R"}, 5, {{"redcubegoal", 10}}};
    const SessionResult result = Sim(level, {});
    ASSERT_EQ(result.board.rows.size(), 2u);
    EXPECT_FALSE(result.board.rows[0][1].has_value());
    EXPECT_EQ(result.board.Picture(), (std::vector<std::string>{"Y # Y", "R R R"}));
}

// A tap off the board is a mistake in the arguments, not a game move.
TEST_F(SimTest, TapOffTheBoardIsAnError) {
    TestLevel level{{"R R", "B B"}, 5, {{"redcubegoal", 3}}};
    std::string error;
    EXPECT_FALSE(PlaySession::Simulate(LevelSource::File(level.Write("off")), 1, {{2, 0}}, error));
    EXPECT_NE(error.find("off the board"), std::string::npos) << error;
}

// A level that cannot be read is refused with its reason, never played.
TEST_F(SimTest, BrokenLevelIsRefused) {
    std::string error;
    EXPECT_FALSE(PlaySession::Simulate(LevelSource::File("/nonexistent/level"), 1, {}, error));
    EXPECT_FALSE(error.empty());
}

// The same level, seed and taps give the same game, byte for byte, also on
// a shipped level whose refill draws from the generator.
TEST_F(SimTest, SameArgumentsSameOutput) {
    std::string error;
    const std::vector<std::pair<int, int>> taps = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    const auto a = PlaySession::Simulate(LevelSource::Shipped(1), 7, taps, error);
    ASSERT_TRUE(a) << error;
    const auto b = PlaySession::Simulate(LevelSource::Shipped(1), 7, taps, error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(a->ToJson(), b->ToJson());
}

}  // namespace
