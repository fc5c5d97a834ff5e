#include "game/services/GameServices.h"

namespace {
thread_local GameServices* installed = nullptr;
}

GameServices::GameServices() = default;
GameServices::~GameServices() = default;

GameServices& GameServices::current() {
    if (installed != nullptr) return *installed;
    thread_local GameServices fallback;
    return fallback;
}

GameServices::Scope::Scope(GameServices& services) : previous_(installed) { installed = &services; }

GameServices::Scope::~Scope() { installed = previous_; }
