// The event trace of a game played through the input seam: what the
// player's tap set off, in order, with the frame of each event.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/play/PlaySession.h"
#include "game/play/TraceWriter.h"
#include "game/services/GameServices.h"
#include "tests/play/PlayTestLevel.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string TracePath(const std::string& name) {
    return ::testing::TempDir() + "/plimbo_trace_" + std::to_string(getpid()) + "_" + name + ".jsonl";
}

// Plays `taps` on the level and answers the trace's lines.
std::vector<std::string> Trace(const playtest::TestLevel& level, const std::string& name,
                               const std::vector<std::pair<int, int>>& taps) {
    playtest::UseBuiltResources();
    const std::string path = TracePath(name);
    std::string error;
    std::unique_ptr<TraceWriter> trace = TraceWriter::Open(path, error);
    EXPECT_TRUE(trace) << error;
    if (!trace) return {};
    const std::optional<SessionResult> result =
        PlaySession::Simulate(LevelSource::File(level.Write(name)), 1, taps, error);
    EXPECT_TRUE(result) << error;
    EXPECT_TRUE(trace->Close(error)) << error;
    return ReadLines(path);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

// A refused tap, then a pair of reds for a goal of two with the last
// move: the wrong move sounds, both reds explode and fly to the goal icon
// (the one further right flies longer), the goal counts down as each
// lands, the level is won on the 31st settled frame after the last, and
// the clear sounds follow it.
TEST(TraceTest, HandWorkedBoardGivesExactlyItsEvents) {
    // clang-format off
    const playtest::TestLevel level{{"Y B Y",
                                     "B Y B",
                                     "R R B"}, 1, {{"redcubegoal", 2}}};
    // clang-format on
    const std::vector<std::string> expected = {
        R"({"frame":0,"type":"host","call":"sendLevelLog","level":0,"kind":0})",
        R"({"frame":0,"type":"goal","goal":0,"kind":"redcubegoal","remaining":2})",
        R"({"frame":0,"type":"sound","id":14,"name":"levelGoal"})",
        R"({"frame":0,"type":"music","id":1,"name":"gamebg1"})",
        R"({"frame":2,"type":"tap","x":2,"y":2,"accepted":false,"reason":"no_group"})",
        R"({"frame":2,"type":"sound","id":21,"name":"wrongClick"})",
        R"({"frame":4,"type":"tap","x":0,"y":0,"accepted":true})",
        R"({"frame":4,"type":"explode","x":0,"y":0,"kind":"SolidRed","cause":"match"})",
        R"({"frame":4,"type":"flight_start","kind":"SolidRed","goal":0})",
        R"({"frame":4,"type":"explode","x":1,"y":0,"kind":"SolidRed","cause":"match"})",
        R"({"frame":4,"type":"flight_start","kind":"SolidRed","goal":0})",
        R"({"frame":4,"type":"score","amount":20,"total":20,"style":"fonts/numberred.fnt"})",
        R"({"frame":4,"type":"sound","id":1,"name":"blockExplode"})",
        R"({"frame":64,"type":"flight_land","kind":"SolidRed","goal":0})",
        R"({"frame":64,"type":"goal","goal":0,"kind":"redcubegoal","remaining":1})",
        R"({"frame":64,"type":"sound","id":19,"name":"goal"})",
        R"({"frame":70,"type":"flight_land","kind":"SolidRed","goal":0})",
        R"({"frame":70,"type":"goal","goal":0,"kind":"redcubegoal","remaining":0})",
        R"({"frame":70,"type":"sound","id":19,"name":"goal"})",
        R"({"frame":101,"type":"level_end","result":"won","score":20,"moves_left":0})",
        R"({"frame":101,"type":"host","call":"sendLevelLog","level":0,"kind":1})",
        R"({"frame":102,"type":"sound","id":20,"name":"plimbo"})",
        R"({"frame":253,"type":"sound","id":12,"name":"levelClear"})",
    };
    const std::vector<std::string> lines = Trace(level, "pair", {{2, 2}, {0, 0}});
    EXPECT_EQ(lines, expected) << "trace:\n" << Lines(lines);
}

// A power-up tapped goes off where it stands and hits its line; what it
// hits is named with the power-up as the cause.
TEST(TraceTest, PowerUpMadeAndFired) {
    // clang-format off
    const playtest::TestLevel level{{"Y B Y B Y",
                                     "B Y B Y B",
                                     "R R R R R"}, 5, {{"bluecubegoal", 99}}};
    // clang-format on
    const std::vector<std::string> lines = Trace(level, "rocket", {{0, 0}, {0, 0}});
    auto count = [&](const std::string& needle) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    };
    EXPECT_EQ(count(R"("type":"power_up_made","x":0,"y":0,"kind":"Rocket")"), 1) << Lines(lines);
    EXPECT_EQ(count(R"("type":"power_up_fired","x":0,"y":0,"kind":"Rocket")"), 1) << Lines(lines);
    EXPECT_EQ(count(R"("type":"explode","x":0,"y":0,"kind":"Rocket","cause":"tap")"), 1) << Lines(lines);
    EXPECT_GE(count(R"("cause":"power_up")"), 2) << Lines(lines);
}

// Without a trace nobody listens, and no event is built.
TEST(TraceTest, NoSinkNoEvents) {
    EXPECT_FALSE(GameServices::current().events().active());
    std::string error;
    std::unique_ptr<TraceWriter> trace = TraceWriter::Open(TracePath("active"), error);
    ASSERT_TRUE(trace) << error;
    EXPECT_TRUE(GameServices::current().events().active());
    ASSERT_TRUE(trace->Close(error)) << error;
    EXPECT_FALSE(GameServices::current().events().active());
}

}  // namespace
