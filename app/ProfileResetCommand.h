#pragma once
// "plimbo profile reset": the player's progress starts again from a fresh
// profile, saved at once (other settings, such as the language, stay).
// Exit 0; 1 when it cannot be saved.
#include "app/Command.h"

namespace app {

class ProfileResetCommand : public Command {
public:
    void Configure(CLI::App& app) override;
    int Run() override;
};

}  // namespace app
