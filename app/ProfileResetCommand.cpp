/*
 * Opens the player's profile and resets it; the answer of reset() decides between a confirmation
 * on standard output and a failure, both naming the profile's path.
 */
#include "app/ProfileResetCommand.h"

#include <iostream>

#include "app/CommandRun.h"
#include "app/PlayerProfile.h"

namespace app {

void ProfileResetCommand::Configure(CLI::App& app) {
    app.description("start a fresh profile: 200 coins, level 1, three of every item; saved at once");
}

int ProfileResetCommand::Run() {
    PlayerProfile player;
    if (!player.profile().reset()) return fail("the fresh profile could not be saved to " + PlayerProfile::Path());
    std::cout << "plimbo: a fresh profile is saved in " << PlayerProfile::Path() << "\n";
    return 0;
}

}  // namespace app
