/*
 * Keeps a thread-local pointer to the services in use, which Scope sets and later puts back, so
 * nested scopes must end in reverse order. With nothing installed, current() answers a default set
 * made once per thread. The profile holds plain pointers to its store and clock, so the setters
 * here repoint it too.
 */
#include "game/services/GameServices.h"

namespace {
thread_local GameServices* installed = nullptr;
}

GameServices::GameServices()
    : clock_(std::make_unique<SetClock>()), profile_(ownSettings_, *clock_), host_(std::make_unique<NoHost>()) {
    profile_.set_Events(&events_);
}
GameServices::~GameServices() = default;

void GameServices::setClock(std::unique_ptr<GameClock> clock) {
    if (!clock) clock = std::make_unique<SetClock>();
    // The profile is repointed first, because the next assignment destroys the clock it was using.
    profile_.set_Clock(*clock);
    clock_ = std::move(clock);
}

void GameServices::useSettings(engine::SettingsStore& store) {
    settings_ = &store;
    profile_.set_Store(store);
    if (texts_) texts_->set_Store(store);
}

void GameServices::setHost(std::unique_ptr<IHost> host) { host_ = host ? std::move(host) : std::make_unique<NoHost>(); }

Localization& GameServices::texts() {
    if (!texts_) texts_ = std::make_unique<Localization>(*settings_);
    return *texts_;
}

GameServices& GameServices::current() {
    if (installed != nullptr) return *installed;
    thread_local GameServices fallback;
    return fallback;
}

GameServices::Scope::Scope(GameServices& services) : previous_(installed) { installed = &services; }

GameServices::Scope::~Scope() { installed = previous_; }
