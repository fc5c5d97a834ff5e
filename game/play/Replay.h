#pragma once
// A game as its inputs: the level, the seed the generator had right before
// the build, and every input that entered the InputDispatcher (touch
// phases, keys, host reports) with the frame it arrived after, frames
// counted from the level's first frame, points in design coordinates.
// Delivered again through the dispatcher at the same frames it is the same
// game, in the window or headless, because both run the same code at a
// fixed 1/60 s.
//
// File form (version 2): JSON lines, written as the game goes, one line per
// input, so a game that stops half-way (a crash, a kill) leaves a replay
// that plays up to there:
//   {"format":"plimbo-replay","version":2,"level":3,"seed":12345}
//   {"frame":118,"touch":"began","id":0,"at":[412.5,630.25]}
//   {"frame":118,"touch":"ended","id":0,"at":[412.5,630.25]}
//   {"frame":300,"key":"back","down":true}
//   {"frame":420,"host":"rewarded_video","payload":"done"}
//   {"frame":2400,"end":true}
// The header may add "clock" (the wall clock at the start, seconds since
// the epoch; default 0) and "pre" (the pre-level power-ups chosen, such as
// ["rocket","disco"]; default none), so a game with lives or pre-level
// items plays the same years later.
// "level_file": PATH replaces "level" for a level file. The end line says
// how long the game ran; a file without one ends at its last input. A last
// line cut short is dropped with a warning. Version 1 files (one JSON
// object holding touch ends) still read: each touch end becomes a touch
// that begins and ends at its frame, as it was played.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InputEvent.h"
#include "game/play/LevelSource.h"

struct ReplayInput {
    uint64_t frame = 0;  // frames completed before the input arrived
    engine::InputEvent input;
};

struct Replay {
    static constexpr int kVersion = 2;
    static constexpr int kOldestVersion = 1;

    LevelSource level;
    uint32_t seed = 1;
    int64_t clock = 0;
    int preLevelItems = 0;  // pre-level selection bits (1 rocket, 2 bomb, 4 disco ball)
    // How long the game ran; none when the file has no end line.
    std::optional<uint64_t> frames;
    std::vector<ReplayInput> inputs;
    // What was wrong but did not stop the replay from playing.
    std::vector<std::string> warnings;

    // The last frame the replay reaches: its end, or its last input.
    uint64_t LastFrame() const;

    // The lines of the file, each ending in a line break.
    std::string HeaderLine() const;
    static std::string InputLine(const ReplayInput& input);
    static std::string EndLine(uint64_t frames);
    std::string ToText() const;

    // None with the reason in `error` for anything but a replay this
    // program can play (inputs must be in frame order).
    static std::optional<Replay> FromText(std::string_view text, std::string& error);

    bool Save(const std::string& path, std::string& error) const;
    static std::optional<Replay> Load(const std::string& path, std::string& error);

    // A new file name in the data folder's "replays/" (created on demand),
    // or empty when the folder cannot be made.
    static std::string NewFilePath(const LevelSource& level, uint32_t seed);
};
