#pragma once
// "plimbo bot --level N|FILE --games K [--seed S] [--policy largest|random]":
// plays the level K times headless and prints the win rate, the average
// moves left on a win, the average score and the simulated frames per
// second. Exit 0; 2 for a bad argument, 1 for a level that cannot be played.
#include <cstdint>
#include <optional>
#include <string>

#include "app/Command.h"
#include "game/play/BotPolicy.h"
#include "game/play/LevelSource.h"

namespace app {

struct BotOptions {
    std::optional<LevelSource> level;
    int games = 0;
    uint32_t seed = 1;
    BotPolicyKind policy = BotPolicyKind::Largest;
};

inline constexpr int kMaxBotGames = 1'000'000;

class BotCommand : public Command {
public:
    void Configure(CLI::App& app) override;
    std::string Check() const override;
    int Run() override;

private:
    BotOptions options_;
};

}  // namespace app
