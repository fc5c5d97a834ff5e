#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SettingsStore.h"
#include "services/ProfileStoreHelpers.h"

namespace {

using engine::SettingsStore;
using plimbo_test::TempDir;
using profiletest::ProfileOnFile;

class ProfileProgressTest : public ::testing::Test {
protected:
    // What a new start of the game would read from the file, with no save
    // in between.
    SettingsStore stored() const {
        SettingsStore s;
        s.open(profile_.path());
        return s;
    }
    GameManager& g() { return profile_.profile(); }

    TempDir tmp_;
    ProfileOnFile profile_{tmp_.file("settings.dat")};
    void SetUp() override { profile_.open(); }
};

// A purchase is on disk with the coins it cost the moment it is made: a
// crash right after it never keeps the coins spent and loses the items.
TEST_F(ProfileProgressTest, PurchaseIsSavedTogetherWithItsCoins) {
    ASSERT_TRUE(g().buyItem(AddItemType::Hammer));
    EXPECT_EQ(g().get_Coins(), 0);  // a hammer costs all 200 starting coins
    EXPECT_EQ(g().get_Count(AddItemType::Hammer), 6);
    SettingsStore disk = stored();
    EXPECT_EQ(disk.getInt("Coin", -1), 0);
    EXPECT_EQ(disk.getInt("BoosterHammer", -1), 6);

    // Too few coins: nothing bought, nothing spent.
    EXPECT_FALSE(g().buyItem(AddItemType::Dice));
    EXPECT_EQ(g().get_Count(AddItemType::Dice), 3);
    EXPECT_EQ(g().get_Coins(), 0);
}

// Spending an item is saved lazily (a lost write favours the player), but
// it never goes below 0.
TEST_F(ProfileProgressTest, UsingItemsStopsAtZero) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(g().useItem(AddItemType::Anvil));
    EXPECT_FALSE(g().useItem(AddItemType::Anvil));
    EXPECT_EQ(g().get_Count(AddItemType::Anvil), 0);
    EXPECT_TRUE(g().useItem(AddItemType::DiscoBall));
    EXPECT_EQ(g().get_Count(AddItemType::DiscoBall), 2);
    EXPECT_EQ(stored().getInt("BoosterAnvil", -1), -1);  // not written yet
    ASSERT_TRUE(g().save());
    EXPECT_EQ(stored().getInt("BoosterAnvil", -1), 0);
}

// Only items in stock can be chosen before a level.
TEST_F(ProfileProgressTest, PreLevelChoiceKeepsOnlyItemsInStock) {
    g().set_Count(AddItemType::Bomb, 0);
    g().set_PreLevelSelection(GameManager::PreLevelAll);
    EXPECT_EQ(g().get_PreLevelSelection(), GameManager::PreLevelRocket | GameManager::PreLevelDiscoBall);
}

// Clearing levels: unlocks at 9, 12, 16, 19 only on the first clear; the
// best stars stay; the last level never stores a top level beyond itself.
TEST_F(ProfileProgressTest, LevelClearsRaiseTheTopLevelWithinTheGame) {
    g().set_BoosterUnlockMask(0);
    g().set_TopLevel(9);
    g().levelCleared(9, 2);
    EXPECT_EQ(g().get_TopLevel(), 10);
    EXPECT_EQ(g().get_BoosterUnlockMask(), 1u);
    EXPECT_TRUE(g().get_NewTopLevel());
    EXPECT_EQ(stored().getInt("TopLevel"), 10);
    EXPECT_EQ(stored().getData("LevelStars").at(8), 2);

    g().set_NewTopLevel(false);
    g().set_BoosterUnlockMask(0);
    g().levelCleared(9, 3);  // again, later
    EXPECT_EQ(g().get_TopLevel(), 10);
    EXPECT_EQ(g().get_BoosterUnlockMask(), 0u);
    EXPECT_FALSE(g().get_NewTopLevel());
    EXPECT_EQ(g().get_LevelStars(9), 3);
    g().levelCleared(9, 2);
    EXPECT_EQ(g().get_LevelStars(9), 3);

    g().set_TopLevel(1349);
    g().levelCleared(1349, 1);
    EXPECT_EQ(g().get_TopLevel(), 1350);
    EXPECT_TRUE(g().get_NewTopLevel());
    g().set_NewTopLevel(false);
    g().levelCleared(1350, 3);
    EXPECT_EQ(g().get_TopLevel(), 1350);
    EXPECT_FALSE(g().get_NewTopLevel());  // nothing new was unlocked
    EXPECT_EQ(stored().getInt("TopLevel"), 1350);

    g().set_CurrentLevel(1350);
    g().continueToNextLevel();
    EXPECT_EQ(g().get_CurrentLevel(), 1350);
    g().set_CurrentLevel(20);
    g().set_TopLevel(20);
    g().continueToNextLevel();
    EXPECT_EQ(g().get_CurrentLevel(), 21);
    EXPECT_EQ(stored().getInt("TopLevel"), 21);
}

// Lives come back one per refill period after the first one is lost,
// counted from the set clock; a clock turned back never makes the wait
// endless or gives lives.
TEST_F(ProfileProgressTest, LivesComeBackWithTime) {
    SetClock& clock = profile_.clock();
    const int64_t start = clock.now();
    EXPECT_EQ(g().plusLife(-1), 4);
    EXPECT_EQ(g().get_LastLifeTime(), start);
    EXPECT_EQ(stored().getInt("Life"), 4);  // flushed: a crash keeps the loss
    EXPECT_EQ(g().plusLife(-2), 2);
    EXPECT_EQ(g().get_LastLifeTime(), start);  // the wait that runs goes on

    clock.advance(GameManager::kLifeRefillSeconds - 1);
    EXPECT_FALSE(g().refillLives());
    EXPECT_EQ(g().getSecondsToNextLife(), 1);
    clock.advance(1);
    EXPECT_TRUE(g().refillLives());
    EXPECT_EQ(g().get_Lives(), 3);
    clock.advance(GameManager::kLifeRefillSeconds + GameManager::kLifeRefillSeconds / 2);
    EXPECT_TRUE(g().refillLives());
    EXPECT_EQ(g().get_Lives(), 4);
    EXPECT_EQ(g().getSecondsToNextLife(), GameManager::kLifeRefillSeconds / 2);

    // Turned back a day: no life, the wait starts again from now.
    clock.advance(-GameManager::kSecondsPerDay);
    EXPECT_FALSE(g().refillLives());
    EXPECT_EQ(g().getSecondsToNextLife(), GameManager::kLifeRefillSeconds);

    // A year later the stored profile loads with full lives.
    ASSERT_TRUE(g().save());
    clock.advance(365LL * GameManager::kSecondsPerDay);
    g().load();
    EXPECT_EQ(g().get_Lives(), 5);
    EXPECT_EQ(g().getSecondsToNextLife(), 0);
    EXPECT_EQ(g().plusLife(-9), 0);
    EXPECT_EQ(g().plusLife(-1), 0);
}

// The daily streak wraps after day 14; the bonus is granted with its
// streak and time in one flush; the rate prompt counts whole days.
TEST_F(ProfileProgressTest, DailyBonusAndRateBookkeeping) {
    g().set_StreakDay(14);
    g().increaseSequenceDay();
    EXPECT_EQ(g().get_StreakDay(), 0);

    g().collectDailyBonus(15, 2, 1);
    SettingsStore disk = stored();
    EXPECT_EQ(disk.getInt("Coin"), 215);
    EXPECT_EQ(disk.getInt("InvRocket"), 5);
    EXPECT_EQ(disk.getInt("InvBomb"), 4);
    EXPECT_EQ(disk.getInt("sequenceDayCount"), 1);
    EXPECT_EQ(disk.getInt64("LastDailyRewardTime"), g().getTodayTimeStamp());

    // A reward time after today's midnight (the clock went back) reads as
    // today's midnight.
    g().setLastDailyRewardTime(g().getTodayTimeStamp() + 5 * GameManager::kSecondsPerDay);
    EXPECT_EQ(g().getLastDailyRewardTime(), g().getTodayTimeStamp());

    EXPECT_EQ(g().getLastRateAbsDays(), 7);
    g().setRateAbsDays();
    profile_.clock().advance(13 * GameManager::kSecondsPerDay + 100);
    EXPECT_EQ(g().getLastRateAbsDays(), 13);
}

// A reset forgets the player's progress, keeps other settings and is on
// disk at once.
TEST_F(ProfileProgressTest, ResetStartsAFreshProfile) {
    g().set_Coins(9);
    g().set_TopLevel(300);
    g().get_Store().setInt("cur_lang_index", 1);
    ASSERT_TRUE(g().save());
    ASSERT_TRUE(g().reset());
    EXPECT_EQ(g().get_Coins(), 200);
    EXPECT_EQ(g().get_TopLevel(), 1);
    SettingsStore disk = stored();
    EXPECT_EQ(disk.getInt("Coin"), 200);
    EXPECT_EQ(disk.getInt("cur_lang_index"), 1);
}

}  // namespace
