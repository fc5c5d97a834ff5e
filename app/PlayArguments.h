#pragma once
// The values the commands share: a level (a shipped number or a file), a
// seed, a tap "X,Y", a count, a window scale and a frame size. Each parser answers none and sets `error` to
// a message naming the bad value.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/play/LevelSource.h"

namespace app {

inline constexpr int kMaxLevelNumber = 9999;
inline constexpr int kMaxFrames = 100'000'000;
inline constexpr float kMaxScale = 4.f;
inline constexpr int kMaxFrameSide = 8192;

// All digits: a shipped level 1..9999; anything else is a file path.
std::optional<LevelSource> parseLevelArgument(const std::string& value, std::string& error);
// 0..4294967295.
std::optional<uint32_t> parseSeedArgument(const std::string& value, std::string& error);
// "X,Y", whole numbers from 0.
std::optional<std::pair<int, int>> parseTapArgument(const std::string& value, std::string& error);
// A whole number in [low, high].
std::optional<int> parseCountArgument(const std::string& option, const std::string& value, int low, int high,
                                      std::string& error);

// 0 < S <= 4, the window size as a factor of the frame size.
std::optional<float> parseScaleArgument(const std::string& value, std::string& error);
// "WxH", both sides 1..8192 pixels.
std::optional<engine::Size> parseSizeArgument(const std::string& value, std::string& error);

// A parser for an option naming a file: an empty name is refused with
// "<option> needs <what>".
using FileParser = std::function<std::optional<std::string>(const std::string&, std::string&)>;
FileParser fileArgument(std::string option, std::string what);

// A parser for an option taking one of a few words, refused with
// "<option> takes a or b, not "c"".
template <class T>
std::function<std::optional<T>(const std::string&, std::string&)> choiceArgument(
    std::string option, std::vector<std::pair<std::string, T>> words) {
    return [option = std::move(option), words = std::move(words)](const std::string& value,
                                                                  std::string& error) -> std::optional<T> {
        std::string names;
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i].first == value) return words[i].second;
            names += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i].first;
        }
        error = option + " takes " + names + ", not \"" + value + "\"";
        return std::nullopt;
    };
}

}  // namespace app
