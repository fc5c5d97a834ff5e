/*
 * Checks how a player profile is read from and written to its settings file: a first start, a full
 * round trip, damaged files, and stores whose values are absent, out of range or of another type.
 * Where a file is prepared first, a profile or a bare SettingsStore writes it and goes out of
 * scope, then a new ProfileOnFile opens the same path. The tests compare the origin that open()
 * returns with the values that were loaded. The two table-driven tests give each case a folder of
 * its own, so the damage of one can't leak into the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "services/ProfileStoreHelpers.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using plimbo_test::readBytes;
using plimbo_test::TempDir;
using plimbo_test::writeBytes;
using profiletest::ProfileOnFile;
using Origin = GameManager::Origin;

// The values stored in the file right now, read by a store of its own.
SettingsStore onDiskAt(const std::string& path) {
    // A separate store sees only what reached the file, so values still held in a profile's memory
    // can't make a check pass.
    SettingsStore s;
    s.open(path);
    return s;
}

// Collects the engine's log lines in log_ for the length of one test. path_ is built from tmp_, so
// tmp_ has to stay declared before it: members are initialised in the order of their declaration.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each line is copied into a string because a string_view doesn't own its text, which may
        // be gone by the time a test reads log_.
        engine::setLogSink([this](std::string_view line) { log_.emplace_back(line); });
    }
    // The sink captures this, so it has to go before the fixture does; a later log line would
    // otherwise write into a destroyed log_.
    void TearDown() override { engine::setLogSink(nullptr); }

    TempDir tmp_;
    const std::string path_ = tmp_.file("settings.dat");
    std::vector<std::string> log_;
};

// A fresh install: 200 coins, level 1, five lives, every booster unlocked
// and three of each item.
TEST_F(ProfileTest, FreshProfileStartsWithTheInitialValues) {
    ProfileOnFile p(path_);
    EXPECT_EQ(p.open(), Origin::Fresh);
    GameManager& g = p.profile();
    EXPECT_EQ(g.get_Coins(), 200);
    EXPECT_EQ(g.get_TopLevel(), 1);
    EXPECT_EQ(g.get_CurrentLevel(), 1);
    EXPECT_EQ(g.get_Lives(), 5);
    EXPECT_EQ(g.get_BoosterUnlockMask(), GameManager::kBoosterMaskBits);
    for (AddItemType kind : kAllAddItemTypes) EXPECT_EQ(g.get_Count(kind), 3) << AddItemTypeName(kind);
    EXPECT_EQ(g.getTotalStar(), 0);
    // With no rate prompt time stored, the day count reads as 7, not 0. A stored time of the wrong
    // length falls back to the same number in the last case of this file.
    EXPECT_EQ(g.getLastRateAbsDays(), 7);
    EXPECT_FALSE(g.isRateClickOk());
    EXPECT_TRUE(g.get_BgMusicOn());
    EXPECT_TRUE(g.get_EffectsOn());
    // A missing file is normal on a first start, so it must not be logged as a problem.
    EXPECT_TRUE(log_.empty());
}

// Every stored field comes back exactly after a save and a new start.
TEST_F(ProfileTest, EveryFieldRoundTripsThroughTheFile) {
    {
        // This profile lives only in this block, so the second one below shares no memory with it
        // and must get its values from the file.
        ProfileOnFile p(path_, 2'000'000'000);
        p.open();
        GameManager& g = p.profile();
        g.set_Coins(1234);
        g.set_TopLevel(77);
        g.set_Lives(2);
        // Only 60 seconds before the clock, so no refill is due on loading and both the 2 lives
        // and this time come back unchanged. A time far enough back would add lives.
        g.set_LastLifeTime(2'000'000'000 - 60);
        g.set_StreakDay(13);
        g.set_BoosterUnlockMask(0b0101);
        // The first level, one in the middle and the last one, which lies above the top level of
        // 77: stars aren't limited to the levels reached. Together they give 3 + 1 + 2 = 6, the
        // total checked below.
        g.set_LevelStars(1, 3);
        g.set_LevelStars(76, 1);
        g.set_LevelStars(1350, 2);
        int n = 10;
        // Each kind gets a count of its own, 10, 11, 12 and so on, so two kinds that were swapped
        // or shared a key would show up. The check below counts up in the same order.
        for (AddItemType kind : kAllAddItemTypes) g.set_Count(kind, n++);
        g.set_BgMusicOn(false);
        g.set_EffectsOn(false);
        ASSERT_TRUE(g.save());
        // No explicit save() follows these four calls, yet their values are expected in the file.
        // The reward time lies 1'000'000 seconds, over 11 days, before the clock, because a time
        // after today's midnight would read back as that midnight.
        g.setLastDailyRewardTime(1'999'000'000);
        g.setRateLevelId(40);
        // Above 2'147'483'647, the largest signed 32-bit value, so a signed 32-bit step anywhere
        // on the way would change it.
        g.setRateTime(4'000'000'000);  // past 2038
        g.clickRateOk();
    }
    ProfileOnFile p(path_, 2'000'000'000);
    EXPECT_EQ(p.open(), Origin::Stored);
    const GameManager& g = p.profile();
    EXPECT_EQ(g.get_Coins(), 1234);
    EXPECT_EQ(g.get_TopLevel(), 77);
    // Not set above: a loaded profile begins at its top level.
    EXPECT_EQ(g.get_CurrentLevel(), 77);
    EXPECT_EQ(g.get_Lives(), 2);
    EXPECT_EQ(g.get_LastLifeTime(), 2'000'000'000 - 60);
    EXPECT_EQ(g.get_StreakDay(), 13);
    EXPECT_EQ(g.get_BoosterUnlockMask(), 0b0101u);
    EXPECT_EQ(g.get_LevelStars(1), 3);
    EXPECT_EQ(g.get_LevelStars(76), 1);
    EXPECT_EQ(g.get_LevelStars(1350), 2);
    EXPECT_EQ(g.getTotalStar(), 6);
    int n = 10;
    for (AddItemType kind : kAllAddItemTypes) EXPECT_EQ(g.get_Count(kind), n++) << AddItemTypeName(kind);
    EXPECT_FALSE(g.get_BgMusicOn());
    EXPECT_FALSE(g.get_EffectsOn());
    EXPECT_EQ(g.getLastDailyRewardTime(), 1'999'000'000);
    EXPECT_EQ(g.getLastRateLevelId(), 40);
    EXPECT_EQ(g.getRateTime(), 4'000'000'000);
    EXPECT_TRUE(g.isRateClickOk());
}

// A store damaged in any way loads its last good copy or a fresh profile,
// never crashes, and the profile can be saved again afterwards. When no
// copy is readable the broken files stay for recovery and one line says so.
TEST_F(ProfileTest, DamagedStoresLoadTheLastGoodCopyOrAFreshProfile) {
    // Coins and origin are checked together, so a right origin with the values of the wrong copy
    // still fails.
    struct Case {
        const char* name;
        std::function<void(const std::string& main, const std::string& bak)> damage;
        int expectedCoins;  // 2: the main file, 1: the last good copy, 200: fresh
        Origin origin;
    };
    auto truncate = [](const std::string& file) {
        std::vector<uint8_t> bytes = readBytes(file);
        bytes.resize(bytes.size() / 2);
        writeBytes(file, bytes);
    };
    // Changes one bit near the end and leaves the length as it was, so the size alone can't give
    // the damage away. The file must hold at least three bytes for the index to be valid.
    auto flip = [](const std::string& file) {
        std::vector<uint8_t> bytes = readBytes(file);
        bytes[bytes.size() - 3] ^= 0x40;
        writeBytes(file, bytes);
    };
    auto empty = [](const std::string& file) { writeBytes(file, {}); };
    // The file has to go first, as a directory can't be created under a name that a file holds.
    // The inner folder keeps the directory from being empty, so a plain fs::remove can't clear it
    // away.
    auto folder = [](const std::string& file) {
        fs::remove(file);
        fs::create_directories(file + "/inside");
    };
    // The first five cases leave the .bak file whole and expect its 1 coin; the last four spoil or
    // remove it too and expect the 200 of a fresh profile. No case removes both files, since that
    // would look like a first start and not like damage.
    const std::vector<Case> cases = {
        {"truncated", [&](auto& m, auto&) { truncate(m); }, 1, Origin::LastGood},
        {"flipped byte", [&](auto& m, auto&) { flip(m); }, 1, Origin::LastGood},
        {"empty file", [&](auto& m, auto&) { empty(m); }, 1, Origin::LastGood},
        {"folder in place of the file", [&](auto& m, auto&) { folder(m); }, 1, Origin::LastGood},
        {"main missing", [&](auto& m, auto&) { fs::remove(m); }, 1, Origin::LastGood},
        {"both truncated", [&](auto& m, auto& b) { truncate(m), truncate(b); }, 200, Origin::Recovered},
        {"flipped and empty", [&](auto& m, auto& b) { flip(m), empty(b); }, 200, Origin::Recovered},
        {"two folders", [&](auto& m, auto& b) { folder(m), folder(b); }, 200, Origin::Recovered},
        {"folder, no copy", [&](auto& m, auto& b) { folder(m), fs::remove(b); }, 200, Origin::Recovered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string main = dir.file("settings.dat");
        const std::string bak = main + ".bak";
        {
            ProfileOnFile p(main);
            p.open();
            // Two saves are needed: after the second, the main file holds 2 coins and the .bak
            // file the 1 coin of the first.
            p.profile().set_Coins(1);
            ASSERT_TRUE(p.profile().save());
            p.profile().set_Coins(2);
            ASSERT_TRUE(p.profile().save());
        }
        // Runs once the writing profile is gone, so nothing it held can overwrite the damage.
        c.damage(main, bak);
        log_.clear();
        {
            ProfileOnFile p(main);
            EXPECT_EQ(p.open(), c.origin);
            EXPECT_EQ(p.profile().get_Coins(), c.expectedCoins);
            EXPECT_EQ(p.profile().get_TopLevel(), 1);
            if (c.origin == Origin::Recovered) {
                int lines = 0;
                // rfind with a start of 0 matches only at the beginning of the line, and the bool
                // result adds 0 or 1.
                for (const std::string& line : log_) lines += line.rfind("Profile:", 0) == 0;
                EXPECT_EQ(lines, 1);
                // The broken bytes are kept somewhere beside the store.
                int kept = 0;
                for (const auto& entry : fs::directory_iterator(dir.path())) {
                    const std::string name = entry.path().filename().string();
                    kept += name.find(".corrupt") != std::string::npos;
                }
                // At least one, not an exact number, because a case may break one file or both.
                EXPECT_GE(kept, 1);
            }
            // 3 differs from the 1, 2 and 200 seen before, so the profile reopened below can only
            // have it from this save.
            p.profile().set_Coins(3);
            EXPECT_TRUE(p.profile().save());
        }
        ProfileOnFile again(main);
        EXPECT_EQ(again.open(), Origin::Stored);
        EXPECT_EQ(again.profile().get_Coins(), 3);
    }
}

// A store written by an older or newer build: keys missing give their
// defaults, unknown keys are kept, values out of range or of another type
// are brought into range instead of reaching the map or the level files.
TEST_F(ProfileTest, OldOrHandEditedStoresLoadWithinRange) {
    // write fills a bare store, which bypasses the profile's own setters; expect then sees what
    // loading made of it.
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> write;
        std::function<void(const GameManager&)> expect;
    };
    // An intact file is loaded whatever its values are. In the booster case, 0x1F2 keeps only 0x2,
    // as the bits outside kBoosterMaskBits are dropped.
    const std::vector<Case> cases = {
        {"only coins", [](SettingsStore& s) { s.setInt("Coin", 55); },
         [](const GameManager& g) {
             EXPECT_EQ(g.get_Coins(), 55);
             EXPECT_EQ(g.get_Lives(), 5);
             EXPECT_EQ(g.get_Count(AddItemType::Dice), 3);
             EXPECT_EQ(g.get_BoosterUnlockMask(), GameManager::kBoosterMaskBits);
         }},
        {"extra keys", [](SettingsStore& s) { s.setString("FutureFeature", "x"), s.setInt("TopLevel", 8); },
         [](const GameManager& g) { EXPECT_EQ(g.get_TopLevel(), 8); }},
        {"negative coins and stock", [](SettingsStore& s) { s.setInt("Coin", -5), s.setInt("InvRocket", -3); },
         [](const GameManager& g) {
             EXPECT_EQ(g.get_Coins(), 0);
             EXPECT_EQ(g.get_Count(AddItemType::Rocket), 0);
         }},
        {"top level beyond the game", [](SettingsStore& s) { s.setInt("TopLevel", 1351); },
         [](const GameManager& g) {
             EXPECT_EQ(g.get_TopLevel(), 1350);
             EXPECT_EQ(g.get_CurrentLevel(), 1350);
         }},
        {"top level below 1", [](SettingsStore& s) { s.setInt("TopLevel", -5); },
         [](const GameManager& g) { EXPECT_EQ(g.get_TopLevel(), 1); }},
        {"lives and streak", [](SettingsStore& s) { s.setInt("Life", 9), s.setInt("sequenceDayCount", 15); },
         [](const GameManager& g) {
             // The two limits work differently: 9 lives are cut to the maximum of 5, while a
             // streak of 15 starts over at 0 instead of stopping at 14.
             EXPECT_EQ(g.get_Lives(), 5);
             EXPECT_EQ(g.get_StreakDay(), 0);
         }},
        {"unknown booster bits", [](SettingsStore& s) { s.setInt("BoosterUseable", 0x1F2); },
         [](const GameManager& g) { EXPECT_EQ(g.get_BoosterUnlockMask(), 0x2u); }},
        {"stars out of range",
         [](SettingsStore& s) {
             // One byte per level, with level n at index n - 1. The 7 is cut to 3, but 0xFF counts
             // as -1 and becomes 0. A blob that isn't 1350 long, as in the next case, is ignored
             // as a whole.
             SettingsStore::Blob stars(1350, 0);
             stars[0] = 7;
             stars[1] = 0xFF;  // -1
             stars[2] = 2;
             s.setData("LevelStars", stars);
         },
         [](const GameManager& g) {
             EXPECT_EQ(g.get_LevelStars(1), 3);
             EXPECT_EQ(g.get_LevelStars(2), 0);
             EXPECT_EQ(g.get_LevelStars(3), 2);
         }},
        {"stars of another length", [](SettingsStore& s) { s.setData("LevelStars", SettingsStore::Blob(1349, 2)); },
         [](const GameManager& g) { EXPECT_EQ(g.getTotalStar(), 0); }},
        {"wrong types", [](SettingsStore& s) { s.setString("Coin", "lots"), s.setInt("bgMusicOn", 0); },
         [](const GameManager& g) {
             // A value of another type counts as missing, so the text gives the default of 200
             // coins and the integer 0 isn't taken for false.
             EXPECT_EQ(g.get_Coins(), 200);
             EXPECT_TRUE(g.get_BgMusicOn());
         }},
        {"rate time of another length", [](SettingsStore& s) { s.setData("time_rate", SettingsStore::Blob(8, 1)); },
         [](const GameManager& g) { EXPECT_EQ(g.getLastRateAbsDays(), 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir.file("settings.dat");
        {
            SettingsStore s;
            s.open(file);
            c.write(s);
            // Without this write the case would test nothing, so a failure ends the test here.
            ASSERT_TRUE(s.flush());
        }
        ProfileOnFile p(file);
        // Correcting values doesn't count as a recovery: the file itself was readable.
        EXPECT_EQ(p.open(), Origin::Stored);
        c.expect(p.profile());
        EXPECT_TRUE(p.profile().CheckInvariants().empty());
        // Unknown keys survive our own saves.
        ASSERT_TRUE(p.profile().save());
        // The std::string makes this compare text and not pointers. The check hangs on the case's
        // name, so the two have to change together.
        if (std::string(c.name) == "extra keys") { EXPECT_EQ(onDiskAt(file).getString("FutureFeature"), "x"); }
    }
}

}  // namespace
