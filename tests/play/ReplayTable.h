#pragma once
// Tables of sim replays: a case is a hand-made level, the taps the sim plays
// and the board, goals and score it must end with. Levels and expected
// boards are pictures in the board notation (tests/support/BoardNotation.h,
// docs/levels.md); "2" is the marker of group2, the barrel group, whose
// barrels release what the case's barrel weights draw. In expected boards
// "?" matches any cell, "D?" any code that starts "D" (a disco ball of a
// drawn colour) and "A|B" either code (a rocket whose orientation is drawn).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/play/BoardRestCheck.h"
#include "game/play/PlaySession.h"
#include "tests/play/PlayTestLevel.h"
#include "tests/support/BoardNotation.h"

namespace replaytable {

struct ReplayCase {
    std::string name = {};  // the test's name and its level file's
    std::vector<std::string> rows = {};
    std::vector<std::pair<int, int>> taps = {};  // columns from the left, rows from the bottom
    std::vector<std::string> expected = {};
    // A goal nothing on the board meets keeps the level playing, so no
    // end-of-level bonus changes the board.
    std::vector<std::pair<std::string, int>> goals = {{"bluecubegoal", 99}};
    std::vector<int> goalsLeft = {};  // empty: not checked
    int score = -1;                   // -1: not checked
    int moves = 9;
    std::optional<int> movesLeft = {};  // none: not checked
    std::optional<PlayHost::State> state = {};
    std::string barrelWeights = "r:1";
};

inline std::vector<std::string> Split(const std::string& row) { return notation::Words(row); }

inline std::string TiledObject(int id, const std::string& properties = "") {
    return R"({"_Id":)" + std::to_string(id) + R"(,"_Ratio":1,"_Properties":[)" + properties + "]}";
}

inline std::string LevelJson(const ReplayCase& c) {
    const size_t width = Split(c.rows.at(0)).size();
    std::string json = R"({"_Name":")" + c.name + R"(","_Width":)" + std::to_string(width) + R"(,"_Height":)" +
                       std::to_string(c.rows.size()) + R"(,"_MoveCount":)" + std::to_string(c.moves) +
                       R"(,"_GoalList":[)";
    for (size_t i = 0; i < c.goals.size(); ++i)
        json += (i ? "," : "") + std::string(R"({"_Name":")") + c.goals[i].first + R"(","_Count":)" +
                std::to_string(c.goals[i].second) + "}";
    json += R"(],"_CellList":[)";
    std::string error;
    const std::optional<notation::Picture> picture = notation::ParsePicture(c.rows, error);
    EXPECT_TRUE(picture) << error << " in " << c.name;
    bool first = true;
    for (const auto& row : picture ? picture->rows : decltype(picture->rows){}) {
        for (const notation::CellToken& cell : row) {
            const int id = cell.exists ? notation::EditorIdOfCode(cell.code).value_or(15) : 0;  // 15: no kind
            json += (first ? "" : ",") + std::string(R"({"_TiledObject":)") +
                    TiledObject(id, cell.caged ? R"({"_key":"frame","_value":"1"})" : "") + R"(,"_BubbleCount":)" +
                    (cell.bubble ? "1" : "0") + "}";
            first = false;
        }
    }
    // No group refills: emptied cells stay empty, so no refill can disturb
    // an expected board. group2 only serves the barrel marker.
    json += R"(],"_GroupList":[{"_Name":"group2","_Ratio":0,"_UseForDrop":0,"_BarrelWeights":")" + c.barrelWeights +
            R"(","_Items":[)" + TiledObject(79) + R"(]}],"_Stars":[10,20,30]})";
    return json;
}

inline bool CodeMatches(const std::string& expected, const std::string& actual) {
    if (expected == "?") return true;
    if (expected.size() > 1 && expected.back() == '?')
        return actual.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
    for (size_t start = 0;;) {
        const size_t bar = expected.find('|', start);
        if (expected.substr(start, bar - start) == actual) return true;
        if (bar == std::string::npos) return false;
        start = bar + 1;
    }
}

inline bool PictureMatches(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    if (expected.size() != actual.size()) return false;
    for (size_t y = 0; y < expected.size(); ++y) {
        const std::vector<std::string> want = Split(expected[y]);
        const std::vector<std::string> got = Split(actual[y]);
        if (want.size() != got.size()) return false;
        for (size_t x = 0; x < want.size(); ++x)
            if (!CodeMatches(want[x], got[x])) return false;
    }
    return true;
}

inline std::string Lines(const std::vector<std::string>& picture) {
    std::string text;
    for (const std::string& line : picture) text += "  " + line + "\n";
    return text;
}

// The case's level in a file of its own; answers its path.
inline std::string WriteLevel(const ReplayCase& c) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / ("plimbo_replay_" + c.name);
    std::ofstream(path) << LevelJson(c);
    return path.string();
}

// Plays the case through the sim's library call and checks what it ended
// with. A second session plays the same taps and checks after every
// settled tap that every counter holding the board is back at rest.
inline void RunCase(const ReplayCase& c, uint32_t seed = 1) {
    playtest::UseBuiltResources();
    const std::string path = WriteLevel(c);
    std::string error;
    const std::optional<SessionResult> result = PlaySession::Simulate(LevelSource::File(path), seed, c.taps, error);
    ASSERT_TRUE(result) << error;
    EXPECT_TRUE(result->rejectedTaps.empty()) << "a tap made no move: " << result->ToJson();
    const std::vector<std::string> board = notation::Print(result->board);
    EXPECT_TRUE(PictureMatches(c.expected, board)) << "expected board\n"
                                                   << Lines(c.expected) << "sim board\n"
                                                   << Lines(board);
    if (!c.goalsLeft.empty()) {
        std::vector<int> left;
        for (const GoalState& goal : result->goals) left.push_back(goal.remaining);
        EXPECT_EQ(left, c.goalsLeft);
    }
    if (c.score >= 0) { EXPECT_EQ(result->score, c.score); }
    if (c.movesLeft) { EXPECT_EQ(result->movesLeft, *c.movesLeft); }
    if (c.state) { EXPECT_EQ(StateName(result->state), std::string(StateName(*c.state))); }

    std::unique_ptr<PlaySession> session = PlaySession::Start(LevelSource::File(path), seed, error);
    ASSERT_TRUE(session) << error;
    for (const auto& [x, y] : c.taps) {
        session->TapCell(x, y);
        ASSERT_TRUE(session->StepUntilQuiet()) << "tap " << x << "," << y << " never settled";
        const std::vector<std::string> broken = BoardRestCheck::Broken(*session->host().get_Level());
        EXPECT_TRUE(broken.empty()) << "after tap " << x << "," << y << ": " << broken.front();
    }
}

// Failures name the case, not its bytes.
inline void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

// gtest parameter names: the case's own.
struct CaseName {
    std::string operator()(const ::testing::TestParamInfo<ReplayCase>& info) const { return info.param.name; }
};

}  // namespace replaytable
