/*
 * Chooses who measures text and supplies the character-count estimate. Both the installed provider
 * and the estimate are per thread, so installing one on a thread leaves other threads on theirs.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

std::unique_ptr<TextMetrics>& installed() {
    thread_local std::unique_ptr<TextMetrics> metrics;
    return metrics;
}

}  // namespace

const TextMetrics& TextMetrics::current() {
    thread_local const EstimatedTextMetrics estimate;
    const std::unique_ptr<TextMetrics>& m = installed();
    if (m) return *m;
    return estimate;
}

void TextMetrics::install(std::unique_ptr<TextMetrics> metrics) { installed() = std::move(metrics); }

// At size 20, "Hi" over "you" gives 3 x 0.55 x 20 = 33 wide and 2 x 20 x 1.2 = 48 high. Empty text
// is still one line, 0 x 24.
Size EstimatedTextMetrics::measure(std::string_view text, const std::string& fontPath, float fontSize) const {
    (void)fontPath;
    float widest = 0, line = 0;
    int lines = 1;
    for (char32_t c : decodeUtf8(text)) {
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += (isCjkCodepoint(c) ? kCjkAdvance : kLatinAdvance) * fontSize;
    }
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * fontSize * kLineHeight};
}

}  // namespace engine
