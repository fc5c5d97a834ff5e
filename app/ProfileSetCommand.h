#pragma once
// "plimbo profile set KEY VALUE": changes one field of the player's
// profile and saves it (for testers and level designers). Exit 0; 2 for an
// unknown key or a value out of range (nothing is changed); 1 when it
// cannot be saved.
#include <string>

#include "app/Command.h"

namespace app {

class ProfileSetCommand : public Command {
public:
    void Configure(CLI::App& app) override;
    int Run() override;

private:
    std::string key_;
    std::string value_;
};

}  // namespace app
