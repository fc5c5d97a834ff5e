#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Captures log lines for one test and restores stderr afterwards.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetLogOnce();
        engine::setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        engine::resetLogOnce();
    }
    std::vector<std::string> lines_;
};

// Lines arrive whole and in order; logOnce writes a key only the first
// time (a missing picture is reported once, not every frame) until reset.
TEST_F(LogTest, SinkCapturesLinesAndOnceKeysRepeatOnlyAfterReset) {
    engine::logLine("first");
    for (int frame = 0; frame < 3; ++frame) {
        engine::logOnce("missing:a.png", "missing a.png");
        engine::logOnce("missing:b.png", "missing b.png");
    }
    engine::logLine("");
    engine::resetLogOnce();
    engine::logOnce("missing:a.png", "missing a.png again");
    EXPECT_EQ(lines_, (std::vector<std::string>{"first", "missing a.png", "missing b.png", "", "missing a.png again"}));
}

// Without a sink the lines go to stderr, one per call.
TEST_F(LogTest, NullSinkWritesToStderr) {
    engine::setLogSink(nullptr);
    ::testing::internal::CaptureStderr();
    engine::logLine("to stderr");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to stderr\n");
}

// A sink that itself logs must not wait on the log's own lock forever.
TEST_F(LogTest, SinkThatLogsDoesNotDeadlock) {
    engine::setLogSink([this](std::string_view line) {
        lines_.emplace_back(line);
        engine::logLine("nested");
        engine::logOnce("nested key", "nested once");
    });
    ::testing::internal::CaptureStderr();
    engine::logLine("outer");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "nested\nnested once\n");
    EXPECT_EQ(lines_, std::vector<std::string>{"outer"});
}

// Lines from several threads reach an unlocked sink one at a time, none
// lost or torn, and a shared once-key is written by exactly one thread.
TEST_F(LogTest, ThreadsLogWholeLinesAndOnceKeysOnce) {
    constexpr int kThreads = 4, kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                engine::logLine("thread " + std::to_string(t) + " line " + std::to_string(i));
                engine::logOnce("shared", "shared once");
            }
        });
    }
    for (auto& th : threads) th.join();
    ASSERT_EQ(lines_.size(), size_t{kThreads * kLines + 1});
    int once = 0;
    for (const std::string& l : lines_) {
        if (l == "shared once")
            ++once;
        else
            EXPECT_EQ(l.rfind("thread ", 0), 0u) << l;
    }
    EXPECT_EQ(once, 1);
}

}  // namespace
