#pragma once
// A profile on a file of its own: its services, installed for the test's
// thread, with a clock the test sets.
#include <memory>
#include <string>

#include "game/services/GameClock.h"
#include "game/services/GameManager.h"
#include "game/services/GameServices.h"
#include "platform/TempDir.h"

namespace profiletest {

class ProfileOnFile {
public:
    explicit ProfileOnFile(std::string path, int64_t now = 1'000'000) : path_(std::move(path)), scope_(services_) {
        auto clock = std::make_unique<SetClock>(now);
        clock_ = clock.get();
        services_.setClock(std::move(clock));
    }

    GameManager::Origin open() { return profile().open(path_); }
    GameManager& profile() { return services_.profile(); }
    SetClock& clock() { return *clock_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    GameServices services_;
    GameServices::Scope scope_;
    SetClock* clock_ = nullptr;
};

}  // namespace profiletest
