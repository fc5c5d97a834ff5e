#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {

namespace {

// Lines may come from the audio or host threads; one mutex keeps each line
// whole and lets sinks be written without locking of their own.
struct LogState {
    std::mutex mutex;
    std::function<void(std::string_view)> sink;
    std::set<std::string, std::less<>> onceKeys;
};

LogState& state() {
    static LogState s;
    return s;
}

// A sink that logs from inside itself would wait on its own lock; such
// nested lines go straight to stderr instead. A sink must not replace the
// sink.
thread_local bool tInsideSink = false;

void writeStderr(std::string_view line) {
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void logLine(std::string_view line) {
    if (tInsideSink) {
        writeStderr(line);
        return;
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.sink) {
        writeStderr(line);
        return;
    }
    struct SinkScope {
        SinkScope() { tInsideSink = true; }
        ~SinkScope() { tInsideSink = false; }
    } scope;
    s.sink(line);
}

// Inside a sink this thread already holds the lock.
bool firstTime(LogState& s, std::string_view key) {
    if (s.onceKeys.find(key) != s.onceKeys.end()) return false;
    s.onceKeys.emplace(key);
    return true;
}

void logOnce(std::string_view key, std::string_view line) {
    LogState& s = state();
    if (tInsideSink) {
        if (firstTime(s, key)) writeStderr(line);
        return;
    }
    {
        std::lock_guard lock(s.mutex);
        if (!firstTime(s, key)) return;
    }
    logLine(line);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void resetLogOnce() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.onceKeys.clear();
}

}  // namespace engine
