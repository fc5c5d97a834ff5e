#pragma once
// A game as its inputs: the level, the seed the generator had right before
// the build, and each touch end with the frame it arrived after (frames
// counted from the level's first frame, in design coordinates). Played back
// headless at the same frames it is the same game, because the window and
// headless runs execute the same code at a fixed 1/60 s.
//
// File form (JSON):
//   {"format": "plimbo-replay", "version": 1,
//    "level": 3  or  "level_file": "/path/to/level",
//    "seed": 12345, "frames": 2400,
//    "inputs": [{"frame": 118, "touch_end": [412.5, 630.25]}, ...]}
// "frames" is how long the game ran; playback runs at least that long.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/play/LevelSource.h"

struct ReplayInput {
    uint64_t frame = 0;  // frames completed before the touch arrived
    engine::Vec2 touchEnd;
};

struct Replay {
    static constexpr int kVersion = 1;

    LevelSource level;
    uint32_t seed = 1;
    uint64_t frames = 0;
    std::vector<ReplayInput> inputs;

    std::string ToJson() const;
    // None with the reason in `error` for anything but a well-formed replay
    // (inputs must be in frame order).
    static std::optional<Replay> FromJson(std::string_view text, std::string& error);

    bool Save(const std::string& path, std::string& error) const;
    static std::optional<Replay> Load(const std::string& path, std::string& error);

    // A new file name in the data folder's "replays/" (created on demand),
    // or empty when the folder cannot be made.
    static std::string NewFilePath(const LevelSource& level, uint32_t seed);
};
