#pragma once
// "plimbo sim --level N|FILE [--seed S] [--booster NAME] [--tap X,Y ...] [--profile FILE]
// [--clock SECONDS] [--pre rocket,bomb,disco]" and "plimbo sim --replay
// FILE [--profile FILE]": plays a game headless with a starting profile (a
// fresh one by default; the file is never written) and prints its end as
// one JSON object; --trace FILE writes every game event on the way. Exit
// 0; 2 for a bad argument, 1 for a level or replay that cannot be played.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Command.h"
#include "game/play/LevelSource.h"
#include "game/play/PlaySession.h"

namespace app {

struct SimOptions {
    std::optional<LevelSource> level;
    std::optional<uint32_t> seed;  // 1 when not given
    // Taps and booster presses in the order given.
    std::vector<SimInput> inputs;
    std::string replay;                // a replay file instead of level, seed and taps
    std::string profile;               // a starting profile (settings file or JSON); fresh when empty
    std::optional<int64_t> clock;      // the wall clock in seconds since the epoch (0 when not given)
    std::optional<int> preLevelItems;  // pre-level selection bits
    std::string trace;                 // where the game's events go, one JSON line each
};

class SimCommand : public Command {
public:
    void Configure(CLI::App& app) override;
    std::string Check() const override;
    int Run() override;

private:
    SimOptions options_;
};

}  // namespace app
