// The sim and bot commands as a user runs them: exit codes, messages on
// standard error, one JSON object on standard output.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "game/play/PlaySession.h"
#include "tests/play/PlayTestLevel.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProgramRun RunPlimbo(const std::string& args) {
    // One file per test process: ctest runs these tests side by side.
    const std::string errFile = ::testing::TempDir() + "/plimbo_play_stderr_" + std::to_string(getpid()) + ".txt";
    const std::string command = std::string("'") + PLIMBO_APP + "' " + args + " 2>'" + errFile + "'";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

// Bad arguments and unplayable levels exit non-zero with a message that
// names the problem, and print nothing on standard output.
TEST(PlayProgramTest, BadArgumentsAndLevelsAreRefused) {
    const std::string broken = ::testing::TempDir() + "/plimbo_play_broken_level";
    std::ofstream(broken) << "{\"_Width\": 3,";
    struct Case {
        std::string args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"sim", 2, "sim needs --level"},
        {"sim --level 0", 2, "level number from 1"},
        {"sim --level 1 --seed -4", 2, "--seed needs a whole number"},
        {"sim --level 1 --seed 99999999999", 2, "--seed needs a whole number"},
        {"sim --level 1 --tap 3", 2, "--tap needs X,Y"},
        {"sim --level 1 --tap a,1", 2, "--tap needs X,Y"},
        {"sim --level 1 --tap", 2, "--tap needs a value"},
        {"sim --level 1 --frobnicate", 2, "unknown sim option"},
        {"sim --replay x.json --level 1", 2, "takes no --level"},
        {"sim --level 1 --booster axe --tap 1,1", 2, "no booster named 'axe'"},
        {"sim --level 1 --booster", 2, "--booster needs a value"},
        {"sim --replay x.json --booster dice", 2, "takes no --level, --seed, --tap, --booster"},
        {"sim --level 1 --pre rocket,sword", 2, "unknown pre-level item 'sword'"},
        {"sim --level 1 --pre bomb,bomb", 2, "'bomb' is chosen twice"},
        {"sim --level 1 --clock -5", 2, "--clock needs whole seconds"},
        {"sim --level 1 --clock 12x", 2, "--clock needs whole seconds"},
        {"sim --replay x.json --pre rocket", 2, "takes no"},
        {"sim --level 1 --profile /nonexistent/profile.json", 1, "cannot read the profile"},
        {"sim --level 1 --profile '" + broken + "'", 1, "not JSON"},
        {"sim --level 1 --tap 5,0", 1, "off the board"},
        {"sim --level 9998", 1, "cannot play level 9998"},
        {"sim --level '" + broken + "'", 1, "cannot play level file"},
        {"sim --replay /nonexistent/replay.json", 1, "cannot read the replay"},
        {"bot --level 1", 2, "bot needs --games"},
        {"bot --level 1 --games 0", 2, "--games needs a whole number"},
        {"bot --level 1 --games 1 --policy best", 2, "--policy is largest or random"},
        {"bot --level 9998 --games 1", 1, "cannot play level 9998"},
        {"--seed 3", 2, "--seed needs --level"},
        {"--level 0", 2, "level number from 1"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunPlimbo(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << " said: " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.args;
    }
}

// A good run prints one JSON object with every documented field, and the
// same arguments print the same text.
TEST(PlayProgramTest, SimPrintsOneJsonObjectRepeatably) {
    const std::string args = "sim --level 1 --seed 5 --tap 0,0 --tap 2,2 --tap=4,4";
    const ProgramRun a = RunPlimbo(args);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    rapidjson::Document doc;
    doc.Parse(a.out.c_str());
    ASSERT_FALSE(doc.HasParseError()) << a.out;
    for (const char* key :
         {"state", "moves_left", "score", "frames", "goals", "board", "rejected_taps", "inventory", "coins"})
        EXPECT_TRUE(doc.HasMember(key)) << key;
    EXPECT_EQ(doc["board"].Size(), 5u);
    EXPECT_STREQ(doc["goals"][0]["kind"].GetString(), "redcubegoal");
    EXPECT_EQ(RunPlimbo(args).out, a.out);

    // Every --tap is played, in order: the program ends as the library call does.
    playtest::UseBuiltResources();
    std::string error;
    const std::optional<SessionResult> direct =
        PlaySession::Simulate(LevelSource::Shipped(1), 5, {{0, 0}, {2, 2}, {4, 4}}, error);
    ASSERT_TRUE(direct) << error;
    EXPECT_EQ(a.out, direct->ToJson() + "\n");
}

// Booster presses and taps play in the order given: the hammer armed
// before the first tap is spent on it, the glove pressed twice is disarmed
// again, and the JSON ends with the stock left.
TEST(PlayProgramTest, SimPressesBoostersInOrderWithTheTaps) {
    const ProgramRun run =
        RunPlimbo("sim --level 1 --seed 5 --booster hammer --tap 0,0 --booster glove --booster glove --tap 2,2");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    rapidjson::Document doc;
    doc.Parse(run.out.c_str());
    ASSERT_FALSE(doc.HasParseError()) << run.out;
    const auto& inventory = doc["inventory"];
    EXPECT_EQ(inventory["hammer"].GetInt(), 2);
    EXPECT_EQ(inventory["boxing_glove"].GetInt(), 3);
    EXPECT_EQ(inventory["anvil"].GetInt(), 3);
    EXPECT_EQ(inventory["dice"].GetInt(), 3);
    EXPECT_EQ(doc["coins"].GetInt(), 200);
    const ProgramRun plain = RunPlimbo("sim --level 1 --seed 5 --tap 2,2");
    rapidjson::Document before;
    before.Parse(plain.out.c_str());
    EXPECT_EQ(doc["moves_left"].GetInt(), before["moves_left"].GetInt()) << "the hammer cost a move";
}

// A starting profile from a file (as "plimbo profile" prints it) and the
// pre-level items chosen: the items are placed and leave that stock, an
// item out of stock is refused, and the file itself is never written.
TEST(PlayProgramTest, SimStartsFromAProfileWithPreLevelItems) {
    const std::string file = ::testing::TempDir() + "/plimbo_play_profile_" + std::to_string(getpid()) + ".json";
    const std::string text = R"({"coins": 55, "inventory": {"rocket": 1, "bomb": 0}})";
    std::ofstream(file) << text;
    const ProgramRun run =
        RunPlimbo("sim --level 1 --seed 5 --clock 1800000000 --pre rocket,disco --profile '" + file + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    rapidjson::Document doc;
    doc.Parse(run.out.c_str());
    ASSERT_FALSE(doc.HasParseError()) << run.out;
    EXPECT_EQ(doc["inventory"]["rocket"].GetInt(), 0);
    EXPECT_EQ(doc["inventory"]["disco"].GetInt(), 2);
    EXPECT_EQ(doc["coins"].GetInt(), 55);
    int powerUps = 0;
    for (const auto& row : doc["board"].GetArray()) {
        for (const auto& cell : row.GetArray()) {
            const std::string item = cell.IsObject() && cell["item"].IsString() ? cell["item"].GetString() : "";
            powerUps += item.find("Rocket") != std::string::npos || item == "DiscoBall";
        }
    }
    EXPECT_EQ(powerUps, 2);

    const ProgramRun refused = RunPlimbo("sim --level 1 --pre bomb --profile '" + file + "'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("none in stock: bomb"), std::string::npos) << refused.err;
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

// The bot prints the four numbers it promises.
TEST(PlayProgramTest, BotPrintsItsSummary) {
    const ProgramRun run = RunPlimbo("bot --level 1 --games 2 --seed 3 --policy random");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line :
         {"win rate:", "average moves left on a win:", "average score:", "simulated frames per second:"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

}  // namespace
