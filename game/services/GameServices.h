#pragma once
// What outlives a level and belongs to one running game: the event seam,
// the settings store, the clock, the player profile and the sound
// switches, the texts and the host. The program makes one;
// tests and the bot make one per game, so two games in one process (one per
// thread) never share a service. Code reaches the services of the game
// running on its thread through current(); no service keeps state in
// statics of its own.
#include <memory>

#include "engine/platform/SettingsStore.h"
#include "game/services/GameClock.h"
#include "game/services/GameEvents.h"
#include "game/services/GameManager.h"
#include "game/services/IHost.h"
#include "game/services/Localization.h"
#include "game/services/RandomSource.h"
#include "game/services/RewardedVideoOffers.h"
#include "game/services/SoundManager.h"

class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // The services installed on this thread; a thread that installed none
    // gets a default set of its own (tests of single classes need no set-up).
    static GameServices& current();

    GameEvents& events() { return events_; }
    // The player's settings; an in-memory store of its own until the
    // profile opens a file or another store is used.
    engine::SettingsStore& settings() { return *settings_; }
    // Reads and writes `store` from now on (the window program uses the
    // engine's shared store, so one file has one writer).
    void useSettings(engine::SettingsStore& store);
    // Wall-clock time; a clock standing at 0 until one is installed (the
    // window installs the system clock, sim and replays a set one).
    const GameClock& clock() const { return *clock_; }
    void setClock(std::unique_ptr<GameClock> clock);
    GameManager& profile() { return profile_; }
    SoundManager::State& sound() { return sound_; }
    // The interface texts, made on first use from the language stored in
    // settings() (so a profile opened first decides the language).
    Localization& texts();
    // The application around the game (ads, analytics, store); none until
    // the program installs one. Reached through OrvBridge.
    IHost& host() { return *host_; }
    void setHost(std::unique_ptr<IHost> host);
    RewardedVideoOffers& rewardOffers() { return rewardOffers_; }
    // The one source of the game's draws (Mathf::Random), seeded per level.
    RandomSource& random() { return random_; }

    // The player has started a level in this run of the game.
    bool userPlayedALevel = false;

    // Installs services for this thread for the scope's life, restoring
    // what was there before.
    class Scope {
    public:
        explicit Scope(GameServices& services);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        GameServices* previous_;
    };

private:
    GameEvents events_;
    engine::SettingsStore ownSettings_;
    engine::SettingsStore* settings_ = &ownSettings_;
    std::unique_ptr<GameClock> clock_;
    GameManager profile_;
    SoundManager::State sound_;
    std::unique_ptr<Localization> texts_;  // before settings_ goes
    std::unique_ptr<IHost> host_;
    RewardedVideoOffers rewardOffers_;
    RandomSource random_;
};
