/*
 * Holds the player's profile in memory and mirrors it to a settings store. Loading brings counts,
 * levels and stars into range, the setters keep those ranges, and the write helpers only place
 * values in the store until flush pushes them out. Operations that change several values write
 * them all before one flush, so they are stored together. Lives come back without a timer:
 * refillLives works out from the clock what is due whenever it is called. The daily-bonus and
 * rate-prompt records are read straight from the store instead of being kept as fields.
 */
#include "game/services/GameManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "engine/platform/Log.h"
#include "game/services/GameClock.h"
#include "game/services/GameEvents.h"
#include "game/services/GameServices.h"

namespace {

// These strings are the keys of saved profiles. Renaming one makes load miss the stored value and
// take the default.
constexpr const char* kCoin = "Coin";
constexpr const char* kTopLevel = "TopLevel";
constexpr const char* kLife = "Life";
constexpr const char* kLastLifeGotTime = "LastLifeGotTime";
constexpr const char* kSequenceDayCount = "sequenceDayCount";
constexpr const char* kBoosterUseable = "BoosterUseable";
constexpr const char* kLevelStars = "LevelStars";
constexpr const char* kLastDailyRewardTime = "LastDailyRewardTime";
constexpr const char* kLastRateLevelId = "lastratelevelid";
constexpr const char* kTimeRate = "time_rate";
constexpr const char* kRateOk = "rateok";
constexpr const char* kBgMusicOn = "bgMusicOn";
constexpr const char* kSoundEffectsOn = "soundEffectsOn";
// Stored as older builds stored it: the mask had all eight bits.
constexpr int kStoredFullMask = 255;

// The inventory keys in the order they are written.
struct StockKey {
    AddItemType kind;
    const char* key;
};
// Each row names its kind, so this order is free to differ from the enum that indexes the stock.
constexpr std::array<StockKey, kAddItemTypeCount> kStockKeys = {{
    {AddItemType::Rocket, "InvRocket"},
    {AddItemType::Bomb, "InvBomb"},
    {AddItemType::DiscoBall, "InvDisco"},
    {AddItemType::Hammer, "BoosterHammer"},
    {AddItemType::BoxingGlove, "BoosterBoxing"},
    {AddItemType::Anvil, "BoosterAnvil"},
    {AddItemType::Dice, "BoosterShuffle"},
}};

int ClampLevel(int level) { return std::clamp(level, 1, GameManager::kLevelCount); }
int AtLeastZero(int n) { return std::max(n, 0); }
// The streak runs 0..kMaxStreakDay and starts over after its last day.
int NextStreakDay(int day) { return day >= GameManager::kMaxStreakDay ? 0 : day + 1; }

int SaturatingAdd(int a, int b) {
    // Added in 64 bits because an int overflow is undefined; 2147483647 + 3 stays at 2147483647.
    const int64_t sum = int64_t{a} + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The store and clock are borrowed and must outlive the manager. Only defaults are set here;
// stored values arrive with open or openInMemory.
GameManager::GameManager(engine::SettingsStore& store, const GameClock& clock) : store_(&store), clock_(&clock) {
    resetFields();
}

GameManager& GameManager::getInstance() { return GameServices::current().profile(); }

void GameManager::resetFields() {
    livesEnabled = true;
    coins = kInitialCoins;
    currentLevel = 1;
    topLevel = 1;
    lives = kMaxLives;
    lastLifeTime = 0;
    streakDay = 0;
    boosterUnlockMask = kBoosterMaskBits;
    levelStars.fill(0);
    stock.fill(kInitialStock);
    preLevelSelection = 0;
    newTopLevel = false;
    bgMusicOn = true;
    effectsOn = true;
}

GameManager::Origin GameManager::open(const std::string& path) {
    using Source = engine::SettingsStore::LoadSource;
    // A store open at that path already (the engine's shared one opens on
    // first use) is taken as it loaded, not read and judged twice.
    const Source source = store_->getPath() == path ? store_->getLoadSource() : store_->open(path);
    // Runs for every source, so the fields are filled in any case and the answer only says where
    // they came from.
    load();
    switch (source) {
        case Source::Main: return Origin::Stored;
        case Source::Backup:
            engine::logLine("Profile: " + path + " could not be read; using its last good copy");
            return Origin::LastGood;
        case Source::Empty:
            engine::logLine("Profile: no readable copy of " + path +
                            "; starting a fresh profile (the broken files are kept beside it as .corrupt)");
            return Origin::Recovered;
        case Source::Fresh:
        case Source::InMemory: break;
    }
    return Origin::Fresh;
}

void GameManager::openInMemory() {
    store_->openInMemory();
    load();
}

bool GameManager::reset() {
    // Every key of ours goes; keys of other parts (the language) stay.
    for (const char* key : {kCoin, kTopLevel, kLife, kLastLifeGotTime, kSequenceDayCount, kBoosterUseable, kLevelStars,
                            kLastDailyRewardTime, kLastRateLevelId, kTimeRate, kRateOk, kBgMusicOn, kSoundEffectsOn})
        store_->deleteKey(key);
    for (const StockKey& s : kStockKeys) store_->deleteKey(s.key);
    // With the keys gone, load yields the defaults and save writes them back. The daily-reward and
    // rate-prompt keys are not part of writeAll and stay absent.
    load();
    return save();
}

// ---- load and save ----

void GameManager::load() {
    // Starting from the defaults matters for the stars, which are left at 0 when the stored data
    // is not usable.
    resetFields();
    coins = AtLeastZero(store_->getInt(kCoin, kInitialCoins));
    topLevel = ClampLevel(store_->getInt(kTopLevel, 1));
    currentLevel = topLevel;
    lives = std::clamp(store_->getInt(kLife, kMaxLives), 0, kMaxLives);
    lastLifeTime = store_->getInt64(kLastLifeGotTime, 0);
    set_StreakDay(store_->getInt(kSequenceDayCount, 0));
    // Bits outside the known mask are dropped, as CheckInvariants counts them as broken.
    boosterUnlockMask = static_cast<unsigned>(store_->getInt(kBoosterUseable, kStoredFullMask)) & kBoosterMaskBits;
    const engine::SettingsStore::Blob stars = store_->getData(kLevelStars);
    // Data of any other length is ignored as a whole, since its bytes could not be matched to
    // levels.
    if (stars.size() == static_cast<size_t>(kLevelCount)) {
        // Each byte is read as signed before clamping, so a stored 255 becomes -1 and then 0, not
        // the maximum.
        for (int i = 0; i < kLevelCount; ++i)
            levelStars[static_cast<size_t>(i)] =
                static_cast<int8_t>(std::clamp<int>(static_cast<int8_t>(stars[i]), 0, kMaxStars));
    }
    for (const StockKey& s : kStockKeys)
        stock[static_cast<size_t>(s.kind)] = AtLeastZero(store_->getInt(s.key, kInitialStock));
    bgMusicOn = store_->getBool(kBgMusicOn, true);
    effectsOn = store_->getBool(kSoundEffectsOn, true);
    // Credits the time that passed while the game was closed. The result is in memory only until
    // the next life write.
    refillLives();
    AssertInvariants("load");
}

bool GameManager::flush(const char* what) {
    // Checked before the store is flushed, so a check build stops before broken values are pushed
    // out.
    AssertInvariants(what);
    const bool ok = store_->flush();
    if (events_ && events_->active()) events_->emit("profile_write", {{"what", std::string(what)}, {"ok", ok}});
    return ok;
}

void GameManager::writeAll() {
    writeUnlockMask();
    writeTopLevel();
    writeLifeData();
    writeLevelData();
    writeBoosterData();
    writeCoin();
    writeSequenceDay();
    writeSoundSettings();
}

bool GameManager::save() {
    writeAll();
    return flush("save");
}

void GameManager::writeUnlockMask() { store_->setInt(kBoosterUseable, static_cast<int>(boosterUnlockMask)); }
void GameManager::writeTopLevel() { store_->setInt(kTopLevel, topLevel); }
void GameManager::writeCoin() { store_->setInt(kCoin, coins); }
void GameManager::writeSequenceDay() { store_->setInt(kSequenceDayCount, streakDay); }

void GameManager::writeLifeData() {
    store_->setInt(kLife, lives);
    store_->setInt64(kLastLifeGotTime, lastLifeTime);
}

void GameManager::writeLevelData() {
    engine::SettingsStore::Blob bytes(levelStars.size());
    std::transform(levelStars.begin(), levelStars.end(), bytes.begin(),
                   [](int8_t s) { return static_cast<uint8_t>(s); });
    store_->setData(kLevelStars, std::move(bytes));
}

void GameManager::writeBoosterData() {
    for (const StockKey& s : kStockKeys) store_->setInt(s.key, get_Count(s.kind));
}

void GameManager::writeSoundSettings() {
    store_->setBool(kBgMusicOn, bgMusicOn);
    store_->setBool(kSoundEffectsOn, effectsOn);
}

bool GameManager::saveTopLevel() {
    writeTopLevel();
    return flush("saveTopLevel");
}

// Lives and coins are flushed at once too: a crash must not give back a
// life the player lost, nor coins spent.
bool GameManager::saveLifeData() {
    writeLifeData();
    return flush("saveLifeData");
}

bool GameManager::saveLevelData() {
    writeLevelData();
    return flush("saveLevelData");
}

bool GameManager::saveBoosterData() {
    writeBoosterData();
    return flush("saveBoosterData");
}

bool GameManager::saveCoin() {
    writeCoin();
    return flush("saveCoin");
}

bool GameManager::saveSoundSettings() {
    writeSoundSettings();
    return flush("saveSoundSettings");
}

// ---- fields ----

void GameManager::set_Coins(int n) { coins = AtLeastZero(n); }
// Like the other setters here, this changes memory only; the caller has to save.
void GameManager::set_CurrentLevel(int level) { currentLevel = ClampLevel(level); }
void GameManager::set_TopLevel(int level) { topLevel = ClampLevel(level); }
void GameManager::set_Lives(int n) { lives = std::clamp(n, 0, kMaxLives); }
// A day out of range restarts the streak at 0 instead of moving to the nearest end.
void GameManager::set_StreakDay(int day) { streakDay = (day < 0 || day > kMaxStreakDay) ? 0 : day; }

bool GameManager::IsBoosterUnlocked(AddItemType booster) const {
    const int bit = static_cast<int>(booster);
    // The four boosters have the enum values 0 to 3, which double as bit numbers. A mask of 5
    // unlocks Hammer and Anvil but not BoxingGlove or Dice; the pre-level kinds, from 4 up, answer
    // false.
    return bit < 4 && (boosterUnlockMask >> bit & 1u) != 0;
}

// Levels count from 1 and the array from 0. A level out of range uses the nearest end, so level 0
// reads level 1's stars.
int GameManager::get_LevelStars(int level) const { return levelStars[static_cast<size_t>(ClampLevel(level) - 1)]; }

void GameManager::set_LevelStars(int level, int stars) {
    levelStars[static_cast<size_t>(ClampLevel(level) - 1)] = static_cast<int8_t>(std::clamp(stars, 0, kMaxStars));
}

int GameManager::getTotalStar() const {
    int total = 0;
    for (int8_t s : levelStars) total += s;
    return total;
}

// ---- inventory ----

void GameManager::set_Count(AddItemType kind, int n) { stock[static_cast<size_t>(kind)] = AtLeastZero(n); }

// Takes one from memory without saving; the caller follows with saveBoosterData or save.
bool GameManager::useItem(AddItemType kind) {
    if (get_Count(kind) <= 0) return false;
    set_Count(kind, get_Count(kind) - 1);
    return true;
}

bool GameManager::buyItem(AddItemType kind) { return buyItem(kind, AddItemPrice(kind)); }

bool GameManager::buyItem(AddItemType kind, int price) {
    // A negative price is refused because subtracting it would add coins.
    if (price < 0 || coins < price) return false;
    coins -= price;
    set_Count(kind, SaturatingAdd(get_Count(kind), kAddItemPurchaseCount));
    // One flush for both: never coins spent without the items, nor the reverse.
    writeCoin();
    writeBoosterData();
    // False here means the write failed, with the coins and the stock already changed in memory.
    // False from the check above means nothing changed.
    return flush("buyItem");
}

// Keeps only the chosen items that are in stock: asking for all three with only bombs in stock
// leaves PreLevelBomb. Nothing is taken from the stock here, and the selection is not recomputed
// when the stock changes later.
void GameManager::set_PreLevelSelection(int bits) {
    int allowed = 0;
    if (get_Count(AddItemType::Rocket) > 0) allowed |= PreLevelRocket;
    if (get_Count(AddItemType::Bomb) > 0) allowed |= PreLevelBomb;
    if (get_Count(AddItemType::DiscoBall) > 0) allowed |= PreLevelDiscoBall;
    preLevelSelection = bits & allowed;
}

// ---- lives ----

int GameManager::plusLife(int n) {
    if (!livesEnabled) return kMaxLives;
    // Lives already due are added first, so wasFull describes the present and not the last time
    // anyone looked.
    refillLives();
    const bool wasFull = lives >= kMaxLives;
    lives = std::clamp(SaturatingAdd(lives, n), 0, kMaxLives);
    // The wait starts only when lives drop from full. With a wait already running, losing another
    // life leaves its start alone, so the time waited so far still counts.
    if (wasFull && lives < kMaxLives) lastLifeTime = clock_->now();
    saveLifeData();
    return lives;
}

// True only when lives were added. It changes memory but does not save, so callers that need the
// result kept must write the life data.
bool GameManager::refillLives() {
    if (!livesEnabled || lives >= kMaxLives) return false;
    const int64_t now = clock_->now();
    const int64_t waited = now - lastLifeTime;
    if (waited < 0) {
        // The clock went back: the wait starts again rather than never ending.
        lastLifeTime = now;
        return false;
    }
    const int64_t back = waited / kLifeRefillSeconds;
    if (back == 0) return false;
    lives = static_cast<int>(std::min<int64_t>(kMaxLives, lives + back));
    // Moves the start forward by whole periods only. After 2.5 periods two lives come back and the
    // remaining half still counts towards the next one; at full lives there is no wait to carry
    // over, so it is set to now.
    lastLifeTime = lives >= kMaxLives ? now : lastLifeTime + back * kLifeRefillSeconds;
    return true;
}

int64_t GameManager::getSecondsToNextLife() const {
    if (!livesEnabled || lives >= kMaxLives) return 0;
    const int64_t waited = std::max<int64_t>(0, clock_->now() - lastLifeTime);
    // The remainder keeps the answer within one period even when a refill is overdue and has not
    // been applied. A wait that has just begun gives the full period.
    return std::max<int64_t>(0, kLifeRefillSeconds - waited % kLifeRefillSeconds);
}

// ---- what the screens change ----

void GameManager::levelCleared(int level, int stars) {
    // Replaying a level below the top one unlocks nothing and can only improve its stars.
    if (level >= topLevel) {
        // Bits 0 to 3 match the enum values IsBoosterUnlocked reads: level 9 unlocks Hammer, 12
        // BoxingGlove, 16 Anvil and 19 Dice.
        switch (level) {
            case 9: boosterUnlockMask |= 1u; break;
            case 12: boosterUnlockMask |= 2u; break;
            case 16: boosterUnlockMask |= 4u; break;
            case 19: boosterUnlockMask |= 8u; break;
            default: break;
        }
        // Clearing the last level leaves the top level on it: there is no
        // level after it to unlock.
        const int next = ClampLevel(level + 1);
        if (topLevel < next) {
            topLevel = next;
            newTopLevel = true;
        }
    }
    // A worse result never lowers the record: clearing with 2 stars a level that holds 3 keeps 3.
    if (stars > get_LevelStars(level)) set_LevelStars(level, stars);
    // Unlocks, top level and stars go out in one flush, so a new top level is not stored without
    // the booster that came with it.
    writeUnlockMask();
    writeTopLevel();
    writeLevelData();
    flush("levelCleared");
}

void GameManager::continueToNextLevel() {
    // On the last level there is nothing to move to, and nothing is saved.
    if (currentLevel >= kLevelCount) return;
    ++currentLevel;
    // Raises the top level only when the new level passes it, so walking through old levels leaves
    // it alone.
    if (topLevel < currentLevel) topLevel = currentLevel;
    saveTopLevel();
}

void GameManager::levelStartConfirmed() {
    // A running refill wait goes on; with full lives the clock starts here.
    refillLives();
    if (lives >= kMaxLives) lastLifeTime = clock_->now();
    saveLifeData();
}

bool GameManager::spendCoins(int price) {
    if (price < 0 || coins < price) return false;
    coins -= price;
    saveCoin();
    // Tells that the coins were taken in memory; unlike buyItem, it does not pass on whether the
    // write succeeded.
    return true;
}

void GameManager::addCoins(int n) {
    // A negative amount takes coins away, but the balance stops at 0.
    set_Coins(SaturatingAdd(coins, n));
    saveCoin();
}

// ---- daily bonus ----

void GameManager::clearSequenceDay() {
    streakDay = 0;
    writeSequenceDay();
    flush("clearSequenceDay");
}

void GameManager::increaseSequenceDay() {
    streakDay = NextStreakDay(streakDay);
    writeSequenceDay();
    flush("increaseSequenceDay");
}

int64_t GameManager::getTodayTimeStamp() const {
    const std::time_t now = static_cast<std::time_t>(clock_->now());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether summer time applied at midnight. On a day when the clocks
    // change, keeping the current hour's flag could shift the result by an hour.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

int64_t GameManager::getLastDailyRewardTime() const {
    const int64_t today = getTodayTimeStamp();
    // With nothing stored the last reward counts as one day before today. A stored date later than
    // today, as after the clock was set back, is read as today.
    return std::min(store_->getInt64(kLastDailyRewardTime, today - kSecondsPerDay), today);
}

void GameManager::setLastDailyRewardTime(int64_t t) {
    store_->setInt64(kLastDailyRewardTime, t);
    flush("setLastDailyRewardTime");
}

void GameManager::collectDailyBonus(int coinReward, int rockets, int bombs) {
    // Negative rewards count as 0, so a bonus cannot take anything away.
    coins = SaturatingAdd(coins, std::max(coinReward, 0));
    set_Count(AddItemType::Rocket, SaturatingAdd(get_Count(AddItemType::Rocket), std::max(rockets, 0)));
    set_Count(AddItemType::Bomb, SaturatingAdd(get_Count(AddItemType::Bomb), std::max(bombs, 0)));
    streakDay = NextStreakDay(streakDay);
    // The start of the day is stored, not the moment, so it compares directly with
    // getTodayTimeStamp.
    store_->setInt64(kLastDailyRewardTime, getTodayTimeStamp());
    writeCoin();
    writeBoosterData();
    writeSequenceDay();
    flush("collectDailyBonus");
}

// ---- rate prompt ----

int GameManager::getLastRateLevelId() const { return store_->getInt(kLastRateLevelId, 0); }

void GameManager::setRateLevelId(int level) {
    store_->setInt(kLastRateLevelId, level);
    flush("setRateLevelId");
}

std::optional<int64_t> GameManager::getRateTime() const {
    const engine::SettingsStore::Blob bytes = store_->getData(kTimeRate);
    // Missing data and data of any other size both count as no stored time.
    if (bytes.size() != sizeof(uint32_t)) return std::nullopt;
    uint32_t t = 0;
    // Copied rather than cast because a byte buffer need not be aligned for a 32-bit read. The
    // bytes are in the machine's own order, as setRateTime wrote them.
    std::memcpy(&t, bytes.data(), sizeof t);
    return int64_t{t};
}

void GameManager::setRateTime(std::optional<int64_t> t) {
    if (!t) {
        // Deleting the key makes getRateTime answer nullopt, and getLastRateAbsDays then falls
        // back to its fixed answer.
        store_->deleteKey(kTimeRate);
    } else {
        // Four bytes as stored by older builds; unsigned lasts until 2106.
        const uint32_t stored = static_cast<uint32_t>(std::clamp<int64_t>(*t, 0, std::numeric_limits<uint32_t>::max()));
        store_->setData(kTimeRate, &stored, sizeof stored);
    }
    flush("setRateTime");
}

int64_t GameManager::getLastRateAbsDays() const {
    const std::optional<int64_t> stored = getRateTime();
    if (!stored) return 7;
    // Only full days count, as the division drops the rest.
    return (clock_->now() - *stored) / kSecondsPerDay;
}

void GameManager::setRateAbsDays() { setRateTime(clock_->now()); }

bool GameManager::isRateClickOk() const { return store_->getBool(kRateOk, false); }

void GameManager::clickRateOk() { setRateClickOk(true); }

void GameManager::setRateClickOk(bool ok) {
    store_->setBool(kRateOk, ok);
    flush("setRateClickOk");
}

// Returns the names of all broken rules, not just the first; an empty list means they hold. The
// limits repeat those of load and the setters, so changing a range means changing it in each
// place.
std::vector<std::string> GameManager::CheckInvariants() const {
    std::vector<std::string> broken;
    if (coins < 0) broken.push_back("CoinsNotNegative");
    if (lives < 0 || lives > kMaxLives) broken.push_back("LivesInRange");
    if (topLevel < 1 || topLevel > kLevelCount) broken.push_back("TopLevelInGame");
    if (currentLevel < 1 || currentLevel > kLevelCount) broken.push_back("CurrentLevelInGame");
    if (streakDay < 0 || streakDay > kMaxStreakDay) broken.push_back("StreakDayInRange");
    if ((boosterUnlockMask & ~kBoosterMaskBits) != 0) broken.push_back("BoosterMaskKnownBits");
    if (std::any_of(levelStars.begin(), levelStars.end(), [](int8_t s) { return s < 0 || s > kMaxStars; }))
        broken.push_back("StarsInRange");
    if (std::any_of(stock.begin(), stock.end(), [](int n) { return n < 0; })) broken.push_back("StockNotNegative");
    return broken;
}

void GameManager::AssertInvariants(const char* where) const {
#ifdef PLIMBO_CHECKS
    const std::vector<std::string> broken = CheckInvariants();
    if (broken.empty()) return;
    // Every broken rule is logged before the abort, with the operation that led here.
    for (const std::string& invariant : broken)
        engine::logLine(std::string("profile invariant broken after ") + where + ": " + invariant);
    std::abort();
#else
    (void)where;
#endif
}
