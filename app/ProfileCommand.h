#pragma once
// "plimbo profile": prints the player's profile (coins, levels, lives,
// stars, inventory, settings) as one JSON object. Exit 0.
#include "app/Command.h"

namespace app {

class ProfileCommand : public Command {
public:
    void Configure(CLI::App& app) override;
    int Run() override;
};

}  // namespace app
