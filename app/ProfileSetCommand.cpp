/*
 * Changes one profile field named on the command line, then saves the profile. ProfileFields lists
 * the keys for the help and also judges the key and value, so the two agree on one source. A
 * refused key or value returns 2 before save() is reached.
 */
#include "app/ProfileSetCommand.h"

#include <iostream>

#include "app/CommandRun.h"
#include "app/PlayerProfile.h"
#include "game/services/ProfileFields.h"

namespace app {

void ProfileSetCommand::Configure(CLI::App& app) {
    app.description("change one field of the profile and save it");
    app.add_option("KEY", key_, "the field, as 'plimbo profile' names it (inventory.hammer, level_stars.12, ...)")
        ->required();
    app.add_option("VALUE", value_, "its new value: a whole number, true/false, or none for rate_time")->required();
    // Built from the field list at run time, so this text needs no edit when the list changes.
    std::string keys;
    for (const std::string& key : ProfileFields::Keys()) keys += (keys.empty() ? "" : ", ") + key;
    app.footer("Keys: " + keys + ".");
}

int ProfileSetCommand::Run() {
    PlayerProfile player;
    std::string error;
    if (!ProfileFields::Set(player.profile(), key_, value_, error)) {
        std::cerr << "plimbo profile set: " << error << "\n";
        return 2;
    }
    if (!player.profile().save()) return fail("the profile could not be saved to " + PlayerProfile::Path());
    return 0;
}

}  // namespace app
