/*
 * Parses numbers, lowers and splits text, and reads the frame clock from the engine Director. Both
 * parsers strip the start of the text with NumberStart and then use from_chars, which reports
 * errors by value and ignores the locale.
 */
#include "game/board/Ext.h"

#include <charconv>
#include <cmath>

#include "engine/core/Director.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

// Leading blanks and a '+' sign, which from_chars does not accept.
std::string_view NumberStart(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    // A lone "+" or a second sign keeps its plus, so from_chars rejects it: "+-5" gives the
    // default, not -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

}  // namespace

int Ext_stoi(std::string_view text, int defaultValue) {
    const std::string_view number = NumberStart(text);
    if (number.empty()) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // The end pointer is not checked, which lets trailing text pass: "3.7" gives 3.
    return error == std::errc() ? value : defaultValue;
}

float Ext_stof(std::string_view text, float defaultValue) {
    const std::string_view number = NumberStart(text);
    if (number.empty()) return 0.f;
    float value = 0.f;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    (void)end;
    // from_chars accepts "inf" and "nan" without an error, so they are turned away here.
    if (error != std::errc() || !std::isfinite(value)) return defaultValue;
    return value;
}

std::string Ext_itos(int value) { return std::to_string(value); }

std::string Ext_strlwr(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::vector<std::string> Ext_strsplit(std::string_view text, char ch) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(ch, start);
        if (end == std::string_view::npos) end = text.size();
        // Adjacent separators make end equal start and add nothing: "a,,b" split at ',' gives "a"
        // and "b".
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        // Moves past the separator; after the last piece this is size + 1, which ends the loop.
        start = end + 1;
    }
    return pieces;
}

int Ext_getCurrentFrame() {
    // 32 bits last for over a year of frames at 60 per second.
    return static_cast<int>(engine::Director::getInstance().getTotalFrames());
}

float Ext_getFrameDeltaTime() { return engine::Director::getInstance().getDeltaTime(); }

float Ext_getCurrentTime() { return static_cast<float>(engine::Director::getInstance().getTime()); }
