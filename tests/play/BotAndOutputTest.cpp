// The bot's choices and its run summary, and the sim's JSON form.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "game/play/BotRunner.h"
#include "game/play/PlaySession.h"
#include "tests/play/PlayTestLevel.h"

namespace {

using playtest::TestLevel;

// The largest-group bot taps the biggest group, never a lone cube: on this
// board only the three blues are worth a move.
TEST(BotTest, LargestPolicyTapsTheBiggestGroup) {
    playtest::UseBuiltResources();
    TestLevel level{{"B R Y", "B G Y", "B R G"}, 5, {{"bluecubegoal", 3}}};
    std::string error;
    auto session = PlaySession::Start(LevelSource::File(level.Write("largest")), 1, error);
    ASSERT_TRUE(session) << error;
    BotPolicy policy(BotPolicyKind::Largest, 1);
    const std::optional<BotTap> tap = policy.Choose(*session->host().get_Grid());
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->x, 0);
}

// A board without any group leaves the bot without a tap rather than
// tapping a lone cube forever.
TEST(BotTest, NoGroupNoTap) {
    playtest::UseBuiltResources();
    TestLevel level{{"B R", "R B"}, 5, {{"bluecubegoal", 3}}};
    std::string error;
    auto session = PlaySession::Start(LevelSource::File(level.Write("nogroup")), 1, error);
    ASSERT_TRUE(session) << error;
    for (BotPolicyKind kind : {BotPolicyKind::Largest, BotPolicyKind::Random})
        EXPECT_FALSE(BotPolicy(kind, 1).Choose(*session->host().get_Grid()));
}

// Bot runs are repeatable from their seed, and a run sums its games.
TEST(BotTest, RunsAreRepeatable) {
    playtest::UseBuiltResources();
    for (BotPolicyKind kind : {BotPolicyKind::Largest, BotPolicyKind::Random}) {
        BotRunner runner(LevelSource::Shipped(1), kind);
        BotSummary a, b;
        std::string error;
        ASSERT_TRUE(runner.Play(3, 5, a, error)) << error;
        ASSERT_TRUE(runner.Play(3, 5, b, error)) << error;
        EXPECT_EQ(a.games, 3);
        EXPECT_EQ(a.wins, b.wins);
        EXPECT_EQ(a.frames, b.frames);
        EXPECT_EQ(a.scores, b.scores);
        EXPECT_GT(a.taps, 0u);
    }
}

TEST(BotTest, PolicyNames) {
    EXPECT_EQ(ParseBotPolicy("largest"), BotPolicyKind::Largest);
    EXPECT_EQ(ParseBotPolicy("random"), BotPolicyKind::Random);
    EXPECT_FALSE(ParseBotPolicy("Largest"));
    EXPECT_FALSE(ParseBotPolicy(""));
}

// Every field of a cell appears in the sim's JSON where it applies: a
// missing cell is null, an empty cell has "item": null, a bubble, a vertical
// rocket, layers and an inner item are written; nothing else is.
TEST(SimOutputTest, CellsAreWrittenAsDocumented) {
    SessionResult result;
    result.state = PlayHost::State::OutOfMoves;
    result.goals = {{"crategoal", 2}};
    result.rejectedTaps = {{1, 0}};
    ItemSnapshot rocket{ItemType::Rocket, true, 0, nullptr};
    ItemSnapshot frame{ItemType::Frame, false, 0,
                       std::make_shared<ItemSnapshot>(ItemSnapshot{ItemType::SolidRed, false, 0, nullptr})};
    ItemSnapshot crate{ItemType::Crate, false, 3, nullptr};
    result.board.rows = {{std::nullopt, CellSnapshot{std::nullopt, true}},
                         {CellSnapshot{rocket, false}, CellSnapshot{frame, true}},
                         {CellSnapshot{crate, false}, CellSnapshot{}}};
    rapidjson::Document doc;
    doc.Parse(result.ToJson().c_str());
    ASSERT_FALSE(doc.HasParseError()) << result.ToJson();
    EXPECT_STREQ(doc["state"].GetString(), "out_of_moves");
    EXPECT_STREQ(doc["goals"][0]["kind"].GetString(), "crategoal");
    EXPECT_EQ(doc["rejected_taps"][0][0].GetInt(), 1);
    const rapidjson::Value& board = doc["board"];
    EXPECT_TRUE(board[0][0].IsNull());
    EXPECT_TRUE(board[0][1]["item"].IsNull());
    EXPECT_TRUE(board[0][1]["bubble"].GetBool());
    EXPECT_STREQ(board[1][0]["item"].GetString(), "Rocket");
    EXPECT_TRUE(board[1][0]["vertical"].GetBool());
    EXPECT_FALSE(board[1][0].HasMember("layers"));
    EXPECT_STREQ(board[1][1]["inner"]["item"].GetString(), "SolidRed");
    EXPECT_TRUE(board[1][1]["bubble"].GetBool());
    EXPECT_EQ(board[2][0]["layers"].GetInt(), 3);
    EXPECT_FALSE(board[2][1].HasMember("bubble"));
    EXPECT_FALSE(board[2][1].HasMember("vertical"));
}

}  // namespace
