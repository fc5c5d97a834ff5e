#pragma once
// The options of the game itself ("plimbo [OPTIONS]"): which level or the
// demo, with or without a window, how many frames, the frame size and a
// screenshot of the last frame.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "game/play/LevelSource.h"

namespace app {

enum class HostChoice { Desktop, None };

struct PlayOptions {
    bool headless = false;
    bool demo = false;  // the engine showcase instead of the game
    int frames = 0;     // 0: run until quit
    std::string screenshot;
    float scale = 0.5f;
    engine::Size frameSize{720, 1440};
    std::optional<LevelSource> level;  // none: level 1
    std::optional<uint32_t> seed;      // with --level; else from the clock
    std::string replay;                // a recorded game to play in the window
    std::optional<HostChoice> host;    // none: desktop in a window, else none
    std::optional<int> language;       // 0 English, 1 Chinese; none: as stored
    std::string trace;                 // where the game's events go, one JSON line each
};

}  // namespace app
