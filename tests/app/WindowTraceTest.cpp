// The window plays a replay exactly as `plimbo sim` does: the same inputs
// at the same frames give the same game events, line for line. Runs the
// window under a virtual X server; skipped where there is none.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "game/play/PlaySession.h"
#include "game/play/ReplayWriter.h"
#include "tests/play/PlayTestLevel.h"

namespace {

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/plimbo_window_trace_" + std::to_string(getpid()) + "_" + name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowTraceTest, WindowAndHeadlessGiveTheSameTrace) {
    if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";

    // A short game of level 1, recorded at the seam as the window records it.
    const std::string replay = TempPath("game.jsonl");
    {
        playtest::UseBuiltResources();
        std::string error;
        auto session = PlaySession::Start(LevelSource::Shipped(1), 7, error);
        ASSERT_TRUE(session) << error;
        auto writer = ReplayWriter::Open(replay, LevelSource::Shipped(1), 7, session->frames(), error);
        ASSERT_TRUE(writer) << error;
        writer->Attach(engine::Director::getInstance().getInputDispatcher());
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {4, 1}}) session->TapCell(x, y);
        ASSERT_TRUE(writer->Close(session->frames(), error)) << error;
    }

    const std::string app = std::string("'") + PLIMBO_APP + "'";
    const std::string headless = TempPath("headless.jsonl"), window = TempPath("window.jsonl");
    ASSERT_EQ(Shell(app + " sim --replay '" + replay + "' --trace '" + headless + "' >/dev/null 2>&1"), 0);
    // The X and GL libraries keep allocations a sanitizer build reports as
    // leaks at exit; memory errors still stop the run.
    const std::string xvfb =
        "xvfb-run -a -s '-screen 0 400x700x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
        "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
    ASSERT_EQ(Shell(xvfb + app + " --replay '" + replay + "' --trace '" + window + "' --scale 0.25 >/dev/null 2>&1"),
              0);
    const std::string expected = ReadFile(headless);
    EXPECT_NE(expected.find("\"type\":\"explode\""), std::string::npos) << expected;
    EXPECT_EQ(ReadFile(window), expected);
}

}  // namespace
