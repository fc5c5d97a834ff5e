#pragma once
// The desktop program's command line. Parsing is separate from running so
// the options can be tested and later subcommands slot in beside "play":
// the first word names the command, options follow.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace app {

enum class Command {
    Play,        // open the game (a window, or headless with --headless)
    Help,        // print usage
    LevelCheck,  // plimbo level check FILE...
};

struct CommandLine {
    Command command = Command::Play;
    bool headless = false;
    bool demo = false;  // --demo: the engine showcase instead of the game
    int frames = 0;     // 0: run until quit
    std::string screenshot;
    float scale = 0.5f;
    engine::Size frameSize{720, 1440};
    std::string level;               // --level N|FILE: play that level (LevelCommand)
    std::optional<uint32_t> seed;    // --seed S with --level; else from the clock
    std::vector<std::string> paths;  // files for subcommands
    std::string error;               // set when the line cannot be used (exit 2)
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace app
