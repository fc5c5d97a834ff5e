#include "app/PlayArguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace app {

namespace {

template <class T>
std::optional<T> parseWhole(std::string_view s) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::optional<LevelSource> parseLevelArgument(const std::string& value, std::string& error) {
    if (value.empty()) {
        error = "--level needs a level number or a level file";
        return std::nullopt;
    }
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
    const auto seed = allDigits(value) ? parseWhole<uint32_t>(value) : std::nullopt;
    if (!seed) error = "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
    return seed;
}

std::optional<std::pair<int, int>> parseTapArgument(const std::string& value, std::string& error) {
    const size_t comma = value.find(',');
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

}  // namespace app

namespace app {

bool OptionWalker::next(std::string& name) {
    if (at_ >= args_.size()) return false;
    current_ = args_[at_++];
    inline_.reset();
    name = current_;
    if (const size_t eq = current_.find('='); current_.rfind("--", 0) == 0 && eq != std::string::npos) {
        name = current_.substr(0, eq);
        inline_ = current_.substr(eq + 1);
    }
    return true;
}

std::optional<std::string> OptionWalker::value(std::string& error) {
    if (inline_) return inline_;
    if (at_ < args_.size()) return args_[at_++];
    error = "option " + current_ + " needs a value";
    return std::nullopt;
}

}  // namespace app
