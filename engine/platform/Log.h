#pragma once
// The debug log. One line per call; logOnce writes a given key only the
// first time (missing pictures and sounds are reported once, not per frame).
#include <functional>
#include <string_view>

namespace engine {

void logLine(std::string_view line);
void logOnce(std::string_view key, std::string_view line);
// Where lines go: stderr by default; tests capture them. nullptr restores stderr.
void setLogSink(std::function<void(std::string_view)> sink);
// Forget which keys were logged (tests).
void resetLogOnce();

}  // namespace engine
