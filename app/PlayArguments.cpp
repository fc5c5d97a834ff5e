/*
 * Turns the text of command-line values into checked values. The whole-number parsers share two
 * steps: a digits-only test, then a conversion that must use up the entire text; a range test
 * follows where the limit is narrower than the type. A refusal is an empty optional with the
 * message in `error`. On success `error` is left as it was, so callers must test the answer and
 * not the message.
 */
#include "app/PlayArguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace app {

namespace {

template <class T>
std::optional<T> parseWhole(std::string_view s) {
    T v{};
    // from_chars stops at the first character it cannot use, so "12x" ends before the x and the
    // comparison of `end` refuses it. A number too large for T comes back as an error code, not
    // wrapped around.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Keeps out signs, which from_chars would take for an int ("-5"). The unsigned char parameter
// keeps isdigit defined for bytes above 127.
bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::optional<LevelSource> parseLevelArgument(const std::string& value, std::string& error) {
    if (value.empty()) {
        error = "--level needs a level number or a level file";
        return std::nullopt;
    }
    // Digits alone are always a level number: "12" is level 12, while "./12" names a file. Whether
    // the file exists is not looked at here.
    if (!allDigits(value)) return LevelSource::File(value);
    const auto n = parseWhole<int>(value);
    if (!n || *n < 1 || *n > kMaxLevelNumber) {
        error = "--level needs a level number from 1 to " + std::to_string(kMaxLevelNumber) +
                " or a level file, not '" + value + "'";
        return std::nullopt;
    }
    return LevelSource::Shipped(*n);
}

std::optional<uint32_t> parseSeedArgument(const std::string& value, std::string& error) {
    // The limit is the type's own: 4294967296 does not fit uint32_t, so the conversion itself
    // refuses it.
    const auto seed = allDigits(value) ? parseWhole<uint32_t>(value) : std::nullopt;
    if (!seed) error = "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
    return seed;
}

std::optional<std::pair<int, int>> parseTapArgument(const std::string& value, std::string& error) {
    const size_t comma = value.find(',');
    // Splits at the first comma. Without one, ys is empty and fails the digits test; "3,4,5"
    // leaves "4,5" for ys and fails too.
    const std::string xs = comma == std::string::npos ? value : value.substr(0, comma);
    const std::string ys = comma == std::string::npos ? std::string() : value.substr(comma + 1);
    const auto x = allDigits(xs) ? parseWhole<int>(xs) : std::nullopt;
    const auto y = allDigits(ys) ? parseWhole<int>(ys) : std::nullopt;
    if (!x || !y) {
        error = "--tap needs X,Y (column from the left, row from the bottom, from 0), not '" + value + "'";
        return std::nullopt;
    }
    return std::pair{*x, *y};
}

std::optional<int> parseCountArgument(const std::string& option, const std::string& value, int low, int high,
                                      std::string& error) {
    const auto n = allDigits(value) ? parseWhole<int>(value) : std::nullopt;
    if (!n || *n < low || *n > high) {
        error = option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                ", not '" + value + "'";
        return std::nullopt;
    }
    return n;
}

std::optional<float> parseScaleArgument(const std::string& value, std::string& error) {
    float v = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // from_chars also reads "inf" and "nan". NaN compares false with both bounds, so only isfinite
    // stops it.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !std::isfinite(v) || v <= 0 ||
        v > kMaxScale) {
        error = "--scale needs a number above 0 and at most 4, not '" + value + "'";
        return std::nullopt;
    }
    return v;
}

std::optional<engine::Size> parseSizeArgument(const std::string& value, std::string& error) {
    const size_t x = value.find('x');
    const std::string ws = x == std::string::npos ? value : value.substr(0, x);
    const std::string hs = x == std::string::npos ? std::string() : value.substr(x + 1);
    const auto w = allDigits(ws) ? parseWhole<int>(ws) : std::nullopt;
    const auto h = allDigits(hs) ? parseWhole<int>(hs) : std::nullopt;
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxFrameSide || *h > kMaxFrameSide) {
        error = "--size needs WIDTHxHEIGHT in pixels (1 to 8192 each), not '" + value + "'";
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

FileParser fileArgument(std::string option, std::string what) {
    // The parser owns both strings, so it stays usable after this call has returned.
    return [option = std::move(option), what = std::move(what)](const std::string& value,
                                                                std::string& error) -> std::optional<std::string> {
        if (value.empty()) error = option + " needs " + what;
        return value.empty() ? std::nullopt : std::optional(value);
    };
}

}  // namespace app
