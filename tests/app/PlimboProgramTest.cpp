/*
 * Starts the built program through a shell, as a user would, and checks the exit code, the printed
 * text and the files it leaves. Each check builds a string of shell words, hands it to runPlimbo
 * and searches the merged output for expected phrases. The exit codes form a contract: 0 for help
 * or a finished run, 2 for a command line that cannot be used, 1 for a well-formed request that
 * fails. Every run is a new process, so cases share nothing but the file system, where tempFile
 * keeps the tests' files apart.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    // Stays -1 when the pipe cannot be opened, which matches none of the codes the tests expect.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built program with `args` (shell words) and collects what it says.
ProgramRun runPlimbo(const std::string& args) {
    // The program path is quoted so that spaces in it survive, while args stays bare so the shell
    // splits it into words; a caller must quote any path it puts there. The redirection is needed
    // because popen captures stdout alone.
    const std::string command = std::string("'") + PLIMBO_APP + "' " + args + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    // Reads to end of file before closing, since closing early could break the program's later
    // writes. Appending by count keeps any zero bytes.
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    // pclose waits for the shell and returns a wait status, not the exit code itself, so the code
    // has to be unpacked with the wait macros.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Only builds a path; nothing is created. The running test's name is part of it, so two tests
// using the same name do not collide. Call it from inside a test, because current_test_info is
// null elsewhere.
std::filesystem::path tempFile(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(::testing::TempDir()) / (std::string("plimbo_app_") + info->name() + "_" + name);
}

// The help must list every option a user can give.
TEST(PlimboProgramTest, HelpListsTheOptions) {
    const ProgramRun run = runPlimbo("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--screenshot", "--scale", "--size", "level check"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

// Every command and word answers --help with its own usage and options,
// not with "unknown option".
TEST(PlimboProgramTest, EveryCommandHasItsOwnHelp) {
    struct Case {
        const char* command;
        std::vector<const char*> mentions;
    };
    const Case cases[] = {
        {"sim", {"Usage: plimbo sim", "--level", "--seed", "--tap", "--replay"}},
        {"bot", {"Usage: plimbo bot", "--level", "--games", "--seed", "--policy"}},
        {"level", {"Usage: plimbo level", "check"}},
        {"level check", {"Usage: plimbo level check", "PATH"}},
    };
    for (const Case& c : cases) {
        // The leading space makes the help flag a word of its own: "level check" becomes the three
        // words level, check and --help.
        for (const char* help : {" --help", " -h"}) {
            SCOPED_TRACE(std::string(c.command) + help);
            const ProgramRun run = runPlimbo(std::string(c.command) + help);
            EXPECT_EQ(run.exitCode, 0) << run.output;
            for (const char* mention : c.mentions) EXPECT_NE(run.output.find(mention), std::string::npos) << mention;
        }
    }
}

// A line the program cannot use says what is wrong and exits 2 without
// running anything (no window, no frames).
TEST(PlimboProgramTest, BadCommandLinesExitTwoWithAMessage) {
    struct Case {
        const char* args;
        const char* says;
    };
    // The --scale and --size rows first give a valid --headless --frames 3, so the last value is
    // what is left to complain about. The 3x row covers a number with trailing text, which must
    // not pass as 3.
    const Case cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--frames", "--frames needs a value"},
        {"--headless --frames 0", "--frames needs a whole number"},
        {"--headless --frames 3x", "--frames needs a whole number"},
        {"--headless --frames 3 --scale -1", "--scale needs a number"},
        {"--headless --frames 3 --size 720", "--size needs WIDTHxHEIGHT"},
        {"--headless", "--headless needs --frames"},
        {"stray", "unexpected argument 'stray'"},
        {"level check", "needs at least one level file"},
        {"level frobnicate", "unknown level command 'frobnicate'"},
        {"level", "level needs a command: check"},
        {"--headless sim --level 1", "--headless is an option of the game itself, not of sim"},
        {"--replay", "--replay needs a value"},
        {"--replay r.jsonl --level 2", "--replay plays a recorded game: it takes no --level"},
        {"--replay r.jsonl --headless --frames 3", "plimbo sim --replay FILE plays it headless"},
        {"--demo --lang fr", "--lang takes en or zh, not \"fr\""},
        {"--host phone", "--host takes desktop or none, not \"phone\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = runPlimbo(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// Moves on one character after each match, so overlapping matches count: "aa" is found twice in
// "aaa". Text that never appears gives 0.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A level that cannot be played is refused before any window opens (these
// runs have no display), with its problems said once, the warnings behind
// the errors included.
TEST(PlimboProgramTest, UnplayableLevelsFailAtOnceWithOneMessage) {
    const auto hugeMoves = tempFile("moves.json");
    {
        FILE* file = std::fopen(hugeMoves.c_str(), "w");
        ASSERT_NE(file, nullptr);
        // 99999999999 is above the 32-bit maximum of 2147483647, so the move count is expected to
        // end up as 0. One bad value thus yields both a warning and an error.
        std::fputs(
            R"({"_Width":1,"_Height":1,"_MoveCount":99999999999,"_GoalList":[{"_Name":"redcubegoal","_Count":1}],)"
            R"("_CellList":[{"_TiledObject":{"_Id":2}}]})",
            file);
        // Closing flushes the buffered text to disk, which must happen before the program, a
        // separate process, reads the file.
        std::fclose(file);
    }
    struct Case {
        // Owns its text because one row is assembled from the temporary path; a pointer into that
        // temporary would dangle.
        std::string args;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"--level 27", {"cannot play level 27", "there is no level 27; the shipped levels are 1 to 26"}},
        {"--level /nonexistent/level.json", {"cannot play level file /nonexistent/level.json", "no such file"}},
        {"--level '" + hugeMoves.string() + "'",
         {"warning: _MoveCount: expected an integer, found an integer outside 32 bits (99999999999)",
          "error: _MoveCount: is 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = runPlimbo(c.args);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        // Counts instead of just searching, so a problem reported twice fails as well as one not
        // reported.
        for (const std::string& part : c.says) EXPECT_EQ(occurrences(run.output, part), 1u) << run.output;
        EXPECT_EQ(occurrences(run.output, "cannot play"), 1u) << run.output;
        EXPECT_EQ(run.output.find("window"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("search paths"), std::string::npos) << run.output;
    }
    std::filesystem::remove(hugeMoves);
}

// A headless run plays its frames without any display and leaves a PNG of
// the window's size (frame size x scale).
TEST(PlimboProgramTest, HeadlessRunWritesAScreenshot) {
    struct Case {
        const char* options;
        int width, height;
    };
    // The second row multiplies out as 800 x 0.25 = 200 and 1200 x 0.25 = 300; the first pins the
    // size used when no options are given.
    const Case cases[] = {{"", 360, 720}, {"--scale 0.25 --size 800x1200", 200, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const auto png = tempFile(std::to_string(c.width) + ".png");
        // Clears any file left by an earlier run, so finding one afterwards proves this run wrote
        // it. Removing a file that is not there is no error.
        std::filesystem::remove(png);
        const ProgramRun run =
            runPlimbo(std::string("--headless --frames 30 ") + c.options + " --screenshot '" + png.string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Stops the test here if there is no file, because file_size without an error code
        // argument throws on a missing one.
        ASSERT_TRUE(std::filesystem::exists(png));
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        SDL_Surface* image = IMG_Load(png.string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, c.width);
        EXPECT_EQ(image->h, c.height);
        SDL_FreeSurface(image);
        std::filesystem::remove(png);
    }
}

// A screenshot that cannot be written is an error, not a silent success.
TEST(PlimboProgramTest, UnwritableScreenshotFails) {
    // The command line itself is valid, so the expected code is 1, not 2: the failure comes from
    // the missing directory.
    const ProgramRun run = runPlimbo("--headless --frames 2 --screenshot /nonexistent-dir/shot.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
}

}  // namespace
