// The profile as testers edit it: "profile set KEY VALUE" and profile
// files in JSON. Bad keys and values are refused with a message naming
// them, and nothing is changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/GameEvents.h"
#include "game/services/ProfileFields.h"
#include "services/ProfileStoreHelpers.h"

namespace {

using plimbo_test::TempDir;
using profiletest::ProfileOnFile;

class ProfileFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { g().openInMemory(); }
    GameManager& g() { return profile_.profile(); }

    TempDir tmp_;
    ProfileOnFile profile_{tmp_.file("settings.dat")};
};

TEST_F(ProfileFieldsTest, SetChangesOneFieldWithinItsRange) {
    struct Case {
        const char* key;
        const char* value;
        const char* refusal;  // a part of the message; none: accepted
    };
    const std::vector<Case> cases = {
        {"coins", "5000", nullptr},
        {"coins", "-1", "a whole number from 0"},
        {"coins", "12abc", "bad value '12abc' for coins"},
        {"top_level", "1350", nullptr},
        {"top_level", "1351", "from 1 to 1350"},
        {"lives", "6", "from 0 to 5"},
        {"streak_day", "14", nullptr},
        {"booster_unlock_mask", "16", "from 0 to 15"},
        {"inventory.hammer", "9", nullptr},
        {"inventory.sword", "1", "unknown profile key 'inventory.sword'"},
        {"level_stars.1350", "3", nullptr},
        {"level_stars.0", "1", "unknown profile key"},
        {"level_stars.5", "4", "from 0 to 3"},
        {"rate_time", "none", nullptr},
        {"rate_time", "-5", "none or a whole number"},
        {"music_on", "false", nullptr},
        {"music_on", "0", "true or false"},
        {"Coin", "5", "unknown profile key 'Coin'"},
        {"", "5", "unknown profile key ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        const std::string before = ProfileFields::ToJson(g());
        std::string error;
        const bool ok = ProfileFields::Set(g(), c.key, c.value, error);
        if (c.refusal) {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            EXPECT_EQ(ProfileFields::ToJson(g()), before);
        } else {
            EXPECT_TRUE(ok) << error;
        }
    }
    EXPECT_EQ(g().get_Coins(), 5000);
    EXPECT_EQ(g().get_TopLevel(), 1350);
    EXPECT_EQ(g().get_CurrentLevel(), 1350);
    EXPECT_EQ(g().get_Count(AddItemType::Hammer), 9);
    EXPECT_EQ(g().get_LevelStars(1350), 3);
    EXPECT_FALSE(g().get_BgMusicOn());
}

// What "plimbo profile" prints reads back into a fresh profile as the same
// profile, so a tester can save it, edit it and start sim from it.
TEST_F(ProfileFieldsTest, PrintedProfileReadsBackTheSame) {
    g().set_Coins(77);
    g().set_TopLevel(40);
    g().set_CurrentLevel(40);  // as a load sets it
    g().set_LevelStars(3, 2);
    g().set_Count(AddItemType::Dice, 0);
    g().setRateTime(123456);
    g().set_EffectsOn(false);
    const std::string printed = ProfileFields::ToJson(g());

    ProfileOnFile other(tmp_.file("other.dat"));
    other.profile().openInMemory();
    std::string error;
    ASSERT_TRUE(ProfileFields::FromJson(other.profile(), printed, error)) << error;
    EXPECT_TRUE(ProfileFields::ToJson(other.profile()) == printed) << ProfileFields::ToJson(other.profile());
}

// A profile file with a key this build does not know, or a value out of
// range, is refused as a whole.
TEST_F(ProfileFieldsTest, BadProfileFilesChangeNothing) {
    const std::string before = ProfileFields::ToJson(g());
    struct Case {
        const char* json;
        const char* refusal;
    };
    for (const Case& c : {Case{R"({"coins": 5, "cash": 1})", "unknown profile key 'cash'"},
                          Case{R"({"coins": 5, "lives": 99})", "bad value for lives"},
                          Case{R"({"inventory": {"bomb": -1}})", "bad value for inventory.bomb"},
                          Case{R"({"level_stars": [1, 2, "3"]})", "bad value for level_stars.3"},
                          Case{R"([1, 2])", "a JSON object"}, Case{R"({"coins": )", "not JSON"}}) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(ProfileFields::FromJson(g(), c.json, error));
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_EQ(ProfileFields::ToJson(g()), before);
    }
}

// Every flush of the profile is told on the event seam as a profile_write.
TEST_F(ProfileFieldsTest, EveryFlushIsAProfileWriteEvent) {
    struct Sink : IGameEventSink {
        std::vector<std::string> whats;
        void onGameEvent(const GameEvent& event) override {
            if (event.type != "profile_write") return;
            for (const GameEventField& f : event.fields) {
                if (f.key == "what") whats.push_back(std::get<std::string>(f.value));
            }
        }
    } sink;
    GameServices::current().events().addSink(&sink);
    g().buyItem(AddItemType::Dice);
    g().levelCleared(1, 3);
    g().save();
    GameServices::current().events().removeSink(&sink);
    EXPECT_EQ(sink.whats, (std::vector<std::string>{"buyItem", "levelCleared", "save"}));
}

}  // namespace
