#pragma once
// The player's own profile, as the window program and the profile commands
// use it: the services of this process with the machine's clock, reading
// and writing "settings.dat" in the data folder ($PLIMBO_DATA_DIR, else
// $XDG_DATA_HOME/plimbo, else ~/.local/share/plimbo) through the engine's
// shared settings store, so one file has one writer.
#include <string>

#include "game/services/GameServices.h"

namespace app {

class PlayerProfile {
public:
    // Installs the services for this thread and opens the profile.
    PlayerProfile();
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    static std::string Path();
    GameManager& profile() { return services_.profile(); }
    GameManager::Origin origin() const { return origin_; }

private:
    GameServices services_;
    GameServices::Scope scope_;
    GameManager::Origin origin_;
};

}  // namespace app
