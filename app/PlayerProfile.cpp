/*
 * Gives its services the clock and the shared settings store before opening settings.dat, and
 * keeps what open() answers for origin().
 */
#include "app/PlayerProfile.h"

#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"

namespace app {

// scope_ is built from services_, so services_ must stay declared first.
PlayerProfile::PlayerProfile() : scope_(services_) {
    services_.setClock(std::make_unique<SystemClock>());
    services_.useSettings(engine::SettingsStore::getInstance());
    origin_ = services_.profile().open(Path());
}

std::string PlayerProfile::Path() { return engine::FileUtils::getInstance().getWritablePath() + "settings.dat"; }

}  // namespace app
