#pragma once
// "plimbo sim --level N|FILE [--seed S] [--tap X,Y ...]" and
// "plimbo sim --replay FILE": plays a game headless and prints its end as
// one JSON object. Exit 0; 2 for a bad argument, 1 for a level or replay
// that cannot be played.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/play/LevelSource.h"

namespace app {

struct SimOptions {
    std::optional<LevelSource> level;
    uint32_t seed = 1;
    std::vector<std::pair<int, int>> taps;
    std::string replay;  // a replay file instead of level, seed and taps
};

// `args` without the word "sim".
std::optional<SimOptions> parseSimArguments(const std::vector<std::string>& args, std::string& error);
int runSimCommand(const std::vector<std::string>& args);

}  // namespace app
