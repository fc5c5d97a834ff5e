#pragma once
// Tables of sim replays: a case is a hand-made level, the taps the sim plays
// and the board, goals and score it must end with. Levels are board
// pictures, rows from the top, cells separated by spaces:
//   Y R B G P O          cubes
//   #                    no cell
//   H V * @Y..@O         horizontal, vertical rocket, bomb, disco ball of a colour
//   Crate1..Crate4       crate with layers
//   ColoredCrateR1..3    coloured crate (colour letter, layers)
//   ColoredBalloonR      coloured balloon
//   Balloon Pinata LightBulb MetalCrate Honey Watermelon Hanoi Penguin
//   Gift EasterEgg Barrel Frame
//   Barrel@              a barrel from the barrel group, which releases
//                        what the case's barrel weights draw
//   Frame(X)             X in a cage (the "frame" property)
//   X+b                  X under a bubble
// Expected boards use BoardSnapshot::Picture() codes; "?" matches any cell
// and "A|B" either code (a rocket whose orientation is drawn).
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

struct CellCode {
    int id = -1;
    bool frame = false;
    bool bubble = false;
};

inline int ColourIndex(char letter) {
    static const std::string kColours = "YRBGPO";
    const size_t index = kColours.find(letter);
    return index == std::string::npos ? -1 : static_cast<int>(index);
}

// Editor ids of docs/levels.md; -1 for a code this table does not know.
inline int ObstacleId(const std::string& code) {
    static const std::map<std::string, int> kIds = {
        {"H", 81},          {"V", 82},      {"*", 83},          {"Balloon", 63}, {"Pinata", 62},  {"LightBulb", 64},
        {"MetalCrate", 92}, {"Honey", 95},  {"Watermelon", 91}, {"Hanoi", 48},   {"Penguin", 78}, {"Gift", 47},
        {"EasterEgg", 71},  {"Barrel", 79}, {"Frame", 46},      {"Barrel@", 22},  // group2's marker: the barrel group
    };
    if (const auto found = kIds.find(code); found != kIds.end()) return found->second;
    if (code.size() == 1 && ColourIndex(code[0]) >= 0) return ColourIndex(code[0]) + 1;
    if (code.size() == 2 && code[0] == '@' && ColourIndex(code[1]) >= 0) return 84 + ColourIndex(code[1]);
    if (code.size() == 6 && code.rfind("Crate", 0) == 0 && code[5] >= '1' && code[5] <= '4')
        return 64 + (code[5] - '0');
    if (code.size() == 14 && code.rfind("ColoredCrate", 0) == 0) {
        const int colour = ColourIndex(code[12]);
        const int layers = code[13] - '0';
        if (colour < 0 || layers < 1 || layers > 3) return -1;
        return (colour < 2 ? 110 + colour * 3 : 124 + (colour - 2) * 3) + layers - 1;
    }
    if (code.size() == 15 && code.rfind("ColoredBalloon", 0) == 0 && ColourIndex(code[14]) >= 0)
        return 104 + ColourIndex(code[14]);
    return -1;
}

inline CellCode ParseCell(std::string code) {
    CellCode cell;
    if (code.size() > 2 && code.compare(code.size() - 2, 2, "+b") == 0) {
        cell.bubble = true;
        code.resize(code.size() - 2);
    }
    if (code.rfind("Frame(", 0) == 0 && code.back() == ')') {
        cell.frame = true;
        code = code.substr(6, code.size() - 7);
    }
    cell.id = code == "#" ? 0 : ObstacleId(code);
    return cell;
}

inline std::vector<std::string> Split(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> codes;
    for (std::string code; in >> code;) codes.push_back(code);
    return codes;
}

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
    bool first = true;
    for (const std::string& row : c.rows) {
        const std::vector<std::string> codes = Split(row);
        EXPECT_EQ(codes.size(), width) << "row \"" << row << "\" of " << c.name;
        for (const std::string& code : codes) {
            const CellCode cell = ParseCell(code);
            EXPECT_GE(cell.id, 0) << "unknown cell code " << code << " in " << c.name;
            json += (first ? "" : ",") + std::string(R"({"_TiledObject":)") +
                    TiledObject(cell.id, cell.frame ? R"({"_key":"frame","_value":"1"})" : "") + R"(,"_BubbleCount":)" +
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
    EXPECT_TRUE(PictureMatches(c.expected, result->board.Picture())) << "expected board\n"
                                                                     << Lines(c.expected) << "sim board\n"
                                                                     << Lines(result->board.Picture());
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
