#pragma once
// The values the commands share: a level (a shipped number or a file), a
// seed, a tap "X,Y", a count, a window scale and a frame size. Each parser answers none and sets `error` to
// a message naming the bad value.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

}  // namespace app
