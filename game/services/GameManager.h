#pragma once
// The player profile: coins, the level to play and the highest unlocked
// one, lives, the daily-bonus streak, unlocked boosters, stars of every
// level, the inventory, the rate-prompt bookkeeping and the two sound
// switches. Screens read it directly and call a save after changing it.
//
// It lives in the game's services (getInstance() is the profile of the
// game on this thread) and reads and writes the services' settings store,
// whose flush is atomic with a last good copy. Every value read is
// clamped to its range, so a hand-edited or old store can never select a
// level outside the game or a negative stock.
//
// The rule a newcomer would break: a change the player paid for is saved in
// the same flush as the payment (buyItem), and a save of several keys is
// one flush, so a crash never leaves coins spent and nothing bought, or a
// profile half old and half new.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "game/services/AddItemType.h"

class GameClock;
class GameEvents;

class GameManager {
public:
    static constexpr int kLevelCount = 1350;
    static constexpr int kMaxLives = 5;
    static constexpr int kMaxStars = 3;
    static constexpr int kMaxStreakDay = 14;
    static constexpr int kInitialCoins = 200;
    static constexpr int kInitialStock = 3;
    // All four boosters (bit 0 hammer, 1 boxing glove, 2 anvil, 3 dice).
    static constexpr unsigned kBoosterMaskBits = 0x0F;
    // One life comes back this long after the last one was lost.
    static constexpr int kLifeRefillSeconds = 30 * 60;
    static constexpr int kOutOfMovesPrice = 100;
    static constexpr int kSecondsPerDay = 86400;
    // Pre-level selection bits.
    static constexpr int PreLevelRocket = 1;
    static constexpr int PreLevelBomb = 2;
    static constexpr int PreLevelDiscoBall = 4;
    static constexpr int PreLevelAll = 7;

    // Where a profile came from when it was opened.
    enum class Origin {
        Fresh,      // nothing stored yet (or in memory): the initial values
        Stored,     // the store's main file
        LastGood,   // the main file was broken; its last good copy
        Recovered,  // nothing readable: a fresh profile, the broken files kept aside
    };

    GameManager(engine::SettingsStore& store, const GameClock& clock);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The profile of the game running on this thread.
    static GameManager& getInstance();

    // Opens the store file at path (kept aside when unreadable) and loads.
    Origin open(const std::string& path);
    // The store in memory, the initial values loaded (headless runs).
    void openInMemory();
    // Forgets everything stored: a fresh profile, written at once.
    bool reset();
    void set_Clock(const GameClock& clock) { clock_ = &clock; }
    const GameClock& get_Clock() const { return *clock_; }
    // The store it reads and writes (the next open or load uses it).
    void set_Store(engine::SettingsStore& store) { store_ = &store; }
    engine::SettingsStore& get_Store() { return *store_; }
    // Where its writes are told (the trace); none: nowhere.
    void set_Events(GameEvents* events) { events_ = events; }

    // ---- load and save ----
    // Reads every key (missing ones give their defaults, out-of-range ones
    // are clamped), copies the top level into the current level, then lets
    // lives come back for the time that passed.
    void load();
    // Everything, in one flush.
    bool save();
    bool saveTopLevel();
    bool saveLifeData();
    bool saveLevelData();
    bool saveBoosterData();
    bool saveCoin();
    // The two sound switches, in one flush.
    bool saveSoundSettings();

    // ---- fields ----
    bool get_LivesEnabled() const { return livesEnabled; }
    int get_Coins() const { return coins; }
    void set_Coins(int n);
    int get_CurrentLevel() const { return currentLevel; }
    void set_CurrentLevel(int level);
    int get_TopLevel() const { return topLevel; }
    void set_TopLevel(int level);
    int get_Lives() const { return lives; }
    void set_Lives(int n);
    int64_t get_LastLifeTime() const { return lastLifeTime; }
    void set_LastLifeTime(int64_t t) { lastLifeTime = t; }
    int get_StreakDay() const { return streakDay; }
    void set_StreakDay(int day);
    unsigned get_BoosterUnlockMask() const { return boosterUnlockMask; }
    void set_BoosterUnlockMask(unsigned mask) { boosterUnlockMask = mask & kBoosterMaskBits; }
    // Boosters only (hammer, boxing glove, anvil, dice).
    bool IsBoosterUnlocked(AddItemType booster) const;
    // Stars of a level (1-based; the index is clamped to the game's levels).
    int get_LevelStars(int level) const;
    void set_LevelStars(int level, int stars);
    int getTotalStar() const;
    bool get_NewTopLevel() const { return newTopLevel; }
    void set_NewTopLevel(bool on) { newTopLevel = on; }

    // ---- inventory ----
    int get_Count(AddItemType kind) const { return stock[static_cast<size_t>(kind)]; }
    void set_Count(AddItemType kind, int n);
    // A booster used in a level, or a pre-level power-up placed on the
    // board: one less, never below 0; false with none in stock. Saved by the
    // next save (a lost write favours the player).
    bool useItem(AddItemType kind);
    // The shop: coins - price, stock + 3, saved together in one flush.
    // False (and nothing changes) with fewer coins than the price.
    bool buyItem(AddItemType kind);
    bool buyItem(AddItemType kind, int price);

    // Items chosen for the next level start (bits above); never stored.
    // Only items in stock can be chosen.
    int get_PreLevelSelection() const { return preLevelSelection; }
    void set_PreLevelSelection(int bits);

    // ---- lives ----
    // When lives are enabled: lives = clamp(lives + n, 0, 5), saved; answers
    // the lives. Otherwise answers 5 and changes nothing. Losing the first
    // of full lives starts the refill wait.
    int plusLife(int n);
    // Gives back the lives that came back since the last one was lost
    // (one per kLifeRefillSeconds); true when lives changed. Not saved.
    bool refillLives();
    // Seconds until the next life comes back; 0 with full lives.
    int64_t getSecondsToNextLife() const;

    // ---- what the screens change ----
    // The clear dialog of level L opened with the stars earned: unlocks,
    // top level (never beyond the last level), stars; saved in one flush.
    void levelCleared(int level, int stars);
    // The clear dialog's "continue": the next level (never beyond the last).
    void continueToNextLevel();
    // The fail dialog opened: one life less.
    void levelFailed() { plusLife(-1); }
    // The player confirmed a level start on the map.
    void levelStartConfirmed();
    // Coins spent on something outside the shop (five more moves): false
    // and nothing spent with fewer coins.
    bool spendCoins(int price);
    // Coins won (rate reward, daily bonus), saturating; saved.
    void addCoins(int n);

    // ---- daily bonus ----
    void clearSequenceDay();
    void increaseSequenceDay();
    // Local midnight of today, seconds since the epoch.
    int64_t getTodayTimeStamp() const;
    // A stored time after today's midnight (the clock went back) counts as
    // today's midnight, so the bonus is never locked out for days.
    int64_t getLastDailyRewardTime() const;
    void setLastDailyRewardTime(int64_t t);
    // The streak day's reward (coins, rockets, bombs) granted, the streak
    // advanced and the time set to today's midnight, in one flush.
    void collectDailyBonus(int coins, int rockets, int bombs);

    // ---- rate prompt ----
    int getLastRateLevelId() const;
    void setRateLevelId(int level);
    // Whole days since the rate dialog was last shown; 7 when never.
    int64_t getLastRateAbsDays() const;
    void setRateAbsDays();
    // The time stored by setRateAbsDays; none when never (or unreadable).
    std::optional<int64_t> getRateTime() const;
    void setRateTime(std::optional<int64_t> t);
    bool isRateClickOk() const;
    void clickRateOk();
    void setRateClickOk(bool ok);

    // ---- sound switches (the sound manager reads them) ----
    bool get_BgMusicOn() const { return bgMusicOn; }
    void set_BgMusicOn(bool on) { bgMusicOn = on; }
    bool get_EffectsOn() const { return effectsOn; }
    void set_EffectsOn(bool on) { effectsOn = on; }

    // The range promises broken, by name (none in a sound profile); checked
    // builds stop on a broken one at every load and save.
    std::vector<std::string> CheckInvariants() const;
    void AssertInvariants(const char* where) const;

private:
    void writeUnlockMask();
    void writeTopLevel();
    void writeLifeData();
    void writeLevelData();
    void writeBoosterData();
    void writeCoin();
    void writeSequenceDay();
    void writeSoundSettings();
    void writeAll();
    // Every flush is one "profile_write" event (what: the operation).
    bool flush(const char* what);
    void resetFields();

    engine::SettingsStore* store_;
    const GameClock* clock_;
    GameEvents* events_ = nullptr;

    bool livesEnabled = true;
    int coins = kInitialCoins;
    int currentLevel = 1;
    // Atomic: the host may ask for it from its own thread.
    std::atomic<int> topLevel{1};
    int lives = kMaxLives;
    int64_t lastLifeTime = 0;
    int streakDay = 0;
    unsigned boosterUnlockMask = kBoosterMaskBits;
    std::array<int8_t, kLevelCount> levelStars{};
    std::array<int, kAddItemTypeCount> stock{};
    int preLevelSelection = 0;
    bool newTopLevel = false;
    bool bgMusicOn = true;
    bool effectsOn = true;
};
