// The pre-level power-ups the player chose reach the board from the
// profile: each placed one replaces a cube and leaves the stock, the
// choice is used once, and a level that cannot be built takes nothing.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/play/PlaySession.h"
#include "game/services/GameServices.h"
#include "tests/play/PlayTestLevel.h"

namespace {

using playtest::TestLevel;

class PreLevelItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        playtest::UseBuiltResources();
        profile().openInMemory();
    }
    GameManager& profile() { return services_.profile(); }

    std::map<ItemType, int> KindsOnBoard(PlaySession& session) {
        std::map<ItemType, int> kinds;
        for (Cell* cell : session.host().get_Grid()->WalkOnExistings()) {
            if (cell->get_HasItem()) ++kinds[cell->get_CurrentItem()->GetItemType()];
        }
        return kinds;
    }

    GameServices services_;
    GameServices::Scope scope_{services_};
};

// Out of stock cannot be chosen; what was chosen is placed and taken once.
TEST_F(PreLevelItemsTest, ChosenItemsReplaceCubesAndLeaveTheStock) {
    profile().set_Count(AddItemType::Rocket, 1);
    profile().set_Count(AddItemType::Bomb, 0);
    profile().set_Count(AddItemType::DiscoBall, 2);
    profile().set_PreLevelSelection(GameManager::PreLevelAll);
    TestLevel level{{"R B Y", "B Y R"}, 5, {{"redcubegoal", 9}}};
    std::string error;
    auto session = PlaySession::Start(LevelSource::File(level.Write("prelevel")), 1, error);
    ASSERT_TRUE(session) << error;
    std::map<ItemType, int> kinds = KindsOnBoard(*session);
    EXPECT_EQ(kinds[ItemType::Rocket], 1);
    EXPECT_EQ(kinds[ItemType::DiscoBall], 1);
    EXPECT_EQ(kinds[ItemType::Bomb], 0);
    EXPECT_EQ(kinds[ItemType::SolidRed] + kinds[ItemType::SolidBlue] + kinds[ItemType::SolidYellow], 4);
    EXPECT_EQ(profile().get_Count(AddItemType::Rocket), 0);
    EXPECT_EQ(profile().get_Count(AddItemType::DiscoBall), 1);
    EXPECT_EQ(profile().get_Count(AddItemType::Bomb), 0);
    EXPECT_EQ(profile().get_PreLevelSelection(), 0);

    // The sim's end names the stock and the coins.
    rapidjson::Document json;
    json.Parse(session->Result().ToJson().c_str());
    ASSERT_TRUE(json.IsObject());
    EXPECT_EQ(json["inventory"]["rocket"].GetInt(), 0);
    EXPECT_EQ(json["inventory"]["disco"].GetInt(), 1);
    EXPECT_EQ(json["coins"].GetInt(), 200);
}

// Two chosen on a board with one cube: the first in order is placed and
// only it leaves the stock.
TEST_F(PreLevelItemsTest, OnlyWhatWasPlacedIsTaken) {
    profile().set_PreLevelSelection(GameManager::PreLevelRocket | GameManager::PreLevelBomb);
    TestLevel level{{"R #"}, 5, {{"redcubegoal", 9}}};
    std::string error;
    auto session = PlaySession::Start(LevelSource::File(level.Write("onecube")), 1, error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(KindsOnBoard(*session)[ItemType::Rocket], 1);
    EXPECT_EQ(profile().get_Count(AddItemType::Rocket), 2);
    EXPECT_EQ(profile().get_Count(AddItemType::Bomb), 3);
}

// A level that cannot be played keeps the choice and the stock.
TEST_F(PreLevelItemsTest, UnplayableLevelTakesNothing) {
    profile().set_PreLevelSelection(GameManager::PreLevelBomb);
    std::string error;
    EXPECT_FALSE(PlaySession::Start(LevelSource::File("/nonexistent/level"), 1, error));
    EXPECT_EQ(profile().get_PreLevelSelection(), GameManager::PreLevelBomb);
    EXPECT_EQ(profile().get_Count(AddItemType::Bomb), 3);
}

}  // namespace
