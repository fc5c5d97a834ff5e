#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/board/TiledEditorId.h"
#include "game/obstacles/FrameItem.h"
#include "game/play/ItemTypeName.h"
#include "tests/level/builder_fixture.h"

using namespace buildertest;

namespace {

// The obstacle family each level from 11 on brings in.
const std::map<int, ItemType> kIntroducedFamily = {
    {11, ItemType::Crate},          {12, ItemType::ColoredCrate}, {13, ItemType::MetalCrate}, {14, ItemType::Balloon},
    {15, ItemType::ColoredBalloon}, {16, ItemType::Pinata},       {17, ItemType::LightBulb},  {18, ItemType::Honey},
    {19, ItemType::Watermelon},     {20, ItemType::Hanoi},        {21, ItemType::Penguin},    {22, ItemType::Gift},
    {23, ItemType::Barrel},         {24, ItemType::EasterEgg},    {25, ItemType::Frame},
};

// The shipped level numbers, from the file names ("0007" is level 7).
std::vector<int> ShippedLevelNumbers() {
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PLIMBO_RES_DIR) + "/level")) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
            numbers.push_back(std::stoi(name));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

class ShippedLevels : public BuilderFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { BuilderFixture::SetUp(); }

    // Items of each kind on the start board; a cage counts itself and what
    // it holds.
    std::map<ItemType, int> KindsOnBoard() const {
        std::map<ItemType, int> kinds;
        for (Cell* each : grid()->WalkOnAll()) {
            if (!each->exists || !each->get_HasItem()) continue;
            Item* item = each->get_CurrentItem();
            ++kinds[item->GetItemType()];
            if (auto* frame = dynamic_cast<FrameItem*>(item); frame && frame->get_InnerItem()) {
                ++kinds[frame->get_InnerItem()->GetItemType()];
            }
        }
        return kinds;
    }

    // Kinds that a refill group of the level can drop in later.
    std::vector<ItemType> RefilledKinds() const {
        std::vector<ItemType> kinds;
        for (const GroupMetaData& group : builder->get_LevelData()->groups) {
            if (group.useForDrop != 1) continue;
            for (const TiledObjectMetaData& item : group.items) kinds.push_back(TiledEditorIdAsItemType(item.id));
        }
        return kinds;
    }
};

// A shipped level that no longer builds (a renamed goal, an editor id the
// factory lost, a board the builder refuses) shows up here, not in play.
TEST_P(ShippedLevels, BuildsWithItsGoalsReachable) {
    const int number = GetParam();
    const LevelBuildResult result = builder->build(number, 5);
    ASSERT_TRUE(result) << "level " << number << ": " << result.message;
    EXPECT_TRUE(grid()->CheckInvariants().empty()) << "level " << number;
    ASSERT_FALSE(level()->get_Goals().empty()) << "level " << number;

    // An obstacle goal needs that many on the board unless the refill
    // brings more; a short board makes the level unwinnable.
    const std::map<ItemType, int> onBoard = KindsOnBoard();
    const std::vector<ItemType> refilled = RefilledKinds();
    for (const Goal& goal : level()->get_Goals()) {
        if (IsSolidColorItemType(goal.Type)) continue;
        if (std::find(refilled.begin(), refilled.end(), goal.Type) != refilled.end()) continue;
        const auto found = onBoard.find(goal.Type);
        EXPECT_GE(found == onBoard.end() ? 0 : found->second, goal.Count)
            << "level " << number << ": too few " << ItemTypeName(goal.Type) << " for its goal";
    }
    const LevelMetaData* data = builder->get_LevelData();
    ASSERT_EQ(data->stars.size(), 3u) << "level " << number;
    EXPECT_LT(data->stars[0], data->stars[1]) << "level " << number;
    EXPECT_LT(data->stars[1], data->stars[2]) << "level " << number;

    const auto introduced = kIntroducedFamily.find(number);
    if (introduced == kIntroducedFamily.end()) return;
    EXPECT_GT(onBoard.count(introduced->second), 0u)
        << "level " << number << " should show " << ItemTypeName(introduced->second);
}

INSTANTIATE_TEST_SUITE_P(All, ShippedLevels, ::testing::ValuesIn(ShippedLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// Every family the obstacle levels promise has a level that ships.
TEST(ShippedLevelList, EachIntroducedFamilyShips) {
    const std::vector<int> shipped = ShippedLevelNumbers();
    for (const auto& [number, kind] : kIntroducedFamily) {
        EXPECT_NE(std::find(shipped.begin(), shipped.end(), number), shipped.end())
            << "level " << number << " (" << ItemTypeName(kind) << ") is missing";
    }
}

}  // namespace
