#pragma once
// The values the playing commands share: a level (a shipped number or a
// file), a seed, a tap "X,Y". Each parser answers none and sets `error` to
// a message naming the bad value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/play/LevelSource.h"

namespace app {

inline constexpr int kMaxLevelNumber = 9999;

// All digits: a shipped level 1..9999; anything else is a file path.
std::optional<LevelSource> parseLevelArgument(const std::string& value, std::string& error);
// 0..4294967295.
std::optional<uint32_t> parseSeedArgument(const std::string& value, std::string& error);
// "X,Y", whole numbers from 0.
std::optional<std::pair<int, int>> parseTapArgument(const std::string& value, std::string& error);
// A whole number in [low, high].
std::optional<int> parseCountArgument(const std::string& option, const std::string& value, int low, int high,
                                      std::string& error);

}  // namespace app

namespace app {

// Walks "--name value" and "--name=value" options of a subcommand.
class OptionWalker {
public:
    explicit OptionWalker(const std::vector<std::string>& args) : args_(args) {}

    // The next option's name; false at the end.
    bool next(std::string& name);
    // The current option's value; none (with `error` set) when missing.
    std::optional<std::string> value(std::string& error);
    const std::string& current() const { return current_; }

private:
    const std::vector<std::string>& args_;
    size_t at_ = 0;
    std::string current_;
    std::optional<std::string> inline_;
};

}  // namespace app
