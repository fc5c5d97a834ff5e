/*
 * Prints the player's profile as JSON on standard output; the help footer takes the path from
 * PlayerProfile::Path(), the same one the profile is opened from.
 */
#include "app/ProfileCommand.h"

#include <iostream>

#include "app/PlayerProfile.h"
#include "game/services/ProfileFields.h"

namespace app {

void ProfileCommand::Configure(CLI::App& app) {
    app.description("the player's profile: print it as JSON, start a fresh one (reset) or change one field (set)");
    app.footer("The profile is " + PlayerProfile::Path() + ".");
}

int ProfileCommand::Run() {
    PlayerProfile player;
    std::cout << ProfileFields::ToJson(player.profile());
    return 0;
}

}  // namespace app
