#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/board/Mathf.h"
#include "game/level/CountOfCondition.h"
#include "game/level/GroupCondition.h"
#include "game/level/ItemGroup.h"
#include "game/level/ItemGroupMap.h"
#include "game/level/PotionColors.h"

namespace {

// The level's counters as a test sets them.
class Counters : public ILevelCounters {
public:
    int get_TurnNumber() const override { return turn; }
    int GetItemCountOnGrid(ItemType type) const override { return counts[static_cast<std::size_t>(type)]; }

    int turn = 0;
    std::array<int, ItemTypeCount> counts{};
};

TiledObjectMetaData Item(TiledEditorId id, int ratio = 0) { return TiledObjectMetaData{id, ratio, {}}; }

GroupMetaData Group(std::vector<TiledObjectMetaData> items) {
    GroupMetaData group;
    group.name = "group1";
    group.useForDrop = 1;
    group.items = std::move(items);
    return group;
}

// Every test starts from one seed and leaves the generator unscripted.
class ItemGroupTest : public ::testing::Test {
protected:
    void SetUp() override { Mathf::Random::Seed(2024u); }
    void TearDown() override { Mathf::Random::SetScriptedSource({}); }

    // Raw numbers in order, repeating the last; counts the draws.
    void Script(std::vector<uint32_t> values) {
        draws_ = 0;
        Mathf::Random::SetScriptedSource([this, values = std::move(values)] {
            const std::size_t i = std::min(draws_, values.size() - 1);
            ++draws_;
            return values[i];
        });
    }

    std::size_t draws_ = 0;
};

struct OperatorCase {
    const char* op;
    int v;
    int n;
    bool met;
};

// Each operator compares the board value with the number the right way round.
TEST(GroupCondition, OperatorTable) {
    const OperatorCase cases[] = {
        {"=", 3, 3, true},  {"=", 2, 3, false},  {">", 4, 3, true},   {">", 3, 3, false},  {"<", 2, 3, true},
        {"<", 3, 3, false}, {">=", 3, 3, true},  {">=", 2, 3, false}, {"<=", 3, 3, true},  {"<=", 4, 3, false},
        {"!=", 2, 3, true}, {"!=", 3, 3, false}, {"", 3, 3, false},   {"==", 3, 3, false},
    };
    for (const OperatorCase& c : cases) {
        EXPECT_EQ(GroupCondition::Compare(c.op, c.v, c.n), c.met) << c.v << " " << c.op << " " << c.n;
    }
}

struct ValueCase {
    std::string value;
    bool wellFormed;
    std::string op;
    int number;
};

// The whole value must be an operator, optional blanks and a 32-bit number.
TEST(GroupCondition, ValueParsing) {
    const ValueCase cases[] = {
        {"<2", true, "<", 2},
        {"=  3", true, "=", 3},
        {">=10", true, ">=", 10},
        {"<=0", true, "<=", 0},
        {"!=\t7", true, "!=", 7},
        {"3", false, "", 0},
        {"=3 ", false, "", 0},
        {"", false, "", 0},
        {"=", false, "", 0},
        {"<<3", false, "", 0},
        {"=-3", false, "", 0},
        {"=99999999999", false, "", 0},
        {"=" + std::string(40, ' ') + "3", false, "", 0},
    };
    for (const ValueCase& c : cases) {
        const CountOfCondition condition(ItemType::Duck, c.value);
        EXPECT_EQ(condition.IsWellFormed(), c.wellFormed) << '"' << c.value << '"';
        EXPECT_EQ(condition.get_Operator(), c.op) << '"' << c.value << '"';
        if (c.wellFormed) { EXPECT_EQ(condition.get_Number(), c.number) << '"' << c.value << '"'; }
    }
}

// Keys are lowered and only the six counted kinds make a condition.
TEST(GroupCondition, KeysNameCountedKinds) {
    EXPECT_EQ(CountOfCondition::KindForKey("CountOfDuck"), ItemType::Duck);
    EXPECT_EQ(CountOfCondition::KindForKey("countofgiantduck"), ItemType::GiantDuck);
    EXPECT_EQ(CountOfCondition::KindForKey("countofcoloredballoon"), ItemType::ColoredBalloon);
    EXPECT_EQ(CountOfCondition::KindForKey("countofjelly"), ItemType::Jelly);
    EXPECT_FALSE(CountOfCondition::KindForKey("countofcrate"));
    EXPECT_FALSE(CountOfCondition::KindForKey(""));
    EXPECT_EQ(ItemGroup::CreateCondition({"countofbanana", "<3"}), nullptr);
}

// "<2" with two ducks on the board blocks the group; one duck collected lets it produce again.
TEST_F(ItemGroupTest, ConditionFollowsTheBoard) {
    GroupMetaData data = Group({Item(1)});
    data.conditions = {{"countofduck", "< 2"}, {"countofbanana", "<0"}};
    ItemGroup group(data, 2);
    Counters level;
    group.set_Level(&level);
    ASSERT_EQ(group.get_Conditions().size(), 1u) << "an unknown key makes no condition";
    level.counts[static_cast<std::size_t>(ItemType::Duck)] = 2;
    EXPECT_FALSE(group.CanFall());
    EXPECT_FALSE(group.GetItemDescription().valid);
    level.counts[static_cast<std::size_t>(ItemType::Duck)] = 1;
    EXPECT_TRUE(group.CanFall());
    EXPECT_TRUE(group.GetItemDescription().valid);
}

// A malformed condition never holds, so its group never produces.
TEST_F(ItemGroupTest, MalformedConditionNeverHolds) {
    GroupMetaData data = Group({Item(1)});
    data.conditions = {{"countofduck", "3"}};
    ItemGroup group(data, 2);
    Counters level;
    group.set_Level(&level);
    EXPECT_FALSE(group.CanFall());
}

// Ratios 0, 0, 3 give weights 1, 1, 3; a negative ratio must not make the totals fall.
TEST_F(ItemGroupTest, WeightsReplaceUnsetRatios) {
    const ItemGroup group(Group({Item(1, 0), Item(2, 0), Item(3, 3), Item(4, -5)}), 2);
    EXPECT_EQ(group.get_Weights(), (std::vector<int>{1, 1, 3, 1}));
    EXPECT_EQ(group.get_CumulativeWeights(), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(group.get_EditorIds(), (std::vector<TiledEditorId>{1, 2, 3, 4}));
    EXPECT_EQ(group.get_Descriptions().at(2).type, ItemType::SolidBlue);
}

// The draw maps a raw number onto the running totals: r mod 5 below 1, 2, 5.
TEST_F(ItemGroupTest, WeightedDrawFollowsRunningTotals) {
    const ItemGroup group(Group({Item(1), Item(2), Item(3, 3)}), 2);
    Script({0, 1, 2, 4, 5, 6});
    EXPECT_EQ(group.GetRandomTiledId(), 1);
    EXPECT_EQ(group.GetRandomTiledId(), 2);
    EXPECT_EQ(group.GetRandomTiledId(), 3);
    EXPECT_EQ(group.GetRandomTiledId(), 3);
    EXPECT_EQ(group.GetRandomItemType(), ItemType::SolidYellow);
    EXPECT_EQ(group.GetRandomItemDescription().editorId, 2);
}

// Under a fixed seed, weight 3 of 4 is drawn about three times as often as weight 1.
TEST_F(ItemGroupTest, SeededDrawsKeepTheRatio) {
    const ItemGroup group(Group({Item(2, 1), Item(3, 3)}), 2);
    int blue = 0;
    for (int i = 0; i < 4000; ++i) blue += group.GetRandomTiledId() == 3 ? 1 : 0;
    EXPECT_NEAR(blue, 3000, 150);
}

// A single item and an empty group draw nothing (replays count draws).
TEST_F(ItemGroupTest, NoChoiceDrawsNothing) {
    Script({7});
    const ItemGroup one(Group({Item(5)}), 2);
    const ItemGroup none(Group({}), 3);
    EXPECT_EQ(one.GetRandomTiledId(), 5);
    EXPECT_EQ(none.GetRandomTiledId(), 0);
    EXPECT_EQ(none.GetRandomItemType(), ItemType::None);
    EXPECT_FALSE(none.GetRandomItemDescription().valid);
    EXPECT_EQ(draws_, 0u);
}

// A per-turn limit of 2 hands out two items a turn; the next turn starts a new count.
TEST_F(ItemGroupTest, PerTurnLimit) {
    GroupMetaData data = Group({Item(1)});
    data.generatePerTurn = 2;
    ItemGroup group(data, 2);
    Counters level;
    group.set_Level(&level);
    std::vector<bool> valid;
    for (int i = 0; i < 4; ++i) valid.push_back(group.GetItemDescription().valid);
    EXPECT_EQ(valid, (std::vector<bool>{true, true, false, false}));
    level.turn = 1;
    EXPECT_TRUE(group.GetItemDescription().valid);
    EXPECT_TRUE(group.GetItemDescription().valid);
    EXPECT_FALSE(group.GetItemDescription().valid);
}

// A negative limit would stop the group for good; it reads as unlimited.
TEST_F(ItemGroupTest, NegativePerTurnLimitIsUnlimited) {
    GroupMetaData data = Group({Item(1)});
    data.generatePerTurn = -1;
    ItemGroup group(data, 2);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(group.GetItemDescription().valid);
}

// Interval 5: due after the 6th explosion, then 6 later; a late check drops once.
TEST_F(ItemGroupTest, DropInterval) {
    GroupMetaData data = Group({Item(1)});
    data.dropInterval = 5;
    ItemGroup group(data, 2);
    std::vector<int> due;
    for (int count = 1; count <= 13; ++count) {
        if (group.IsIntervalCompleted(count)) due.push_back(count);
    }
    EXPECT_EQ(due, (std::vector<int>{6, 12}));
    EXPECT_TRUE(group.IsIntervalCompleted(40));
    EXPECT_FALSE(group.IsIntervalCompleted(41));
}

struct BarrelCase {
    const char* text;
    std::vector<ItemType> types;
    std::vector<int> totals;
};

// Barrel texts become power-up kinds with running totals.
TEST_F(ItemGroupTest, BarrelWeightParsing) {
    const ItemType R = ItemType::Rocket, B = ItemType::Bomb, D = ItemType::DiscoBall;
    const BarrelCase cases[] = {
        {"", {R, R, R}, {1, 2, 3}}, {"b:1,d:3", {B, D}, {1, 4}},  {"r:2,,x:1", {R, R}, {2, 3}},
        {"b,d:2", {B, D}, {0, 2}},  {"b:-4,d:2", {B, D}, {0, 2}}, {"b:zz,d:1", {B, D}, {0, 1}},
    };
    for (const BarrelCase& c : cases) {
        GroupMetaData data = Group({Item(1)});
        data.barrelWeights = c.text;
        const ItemGroup group(data, 2);
        EXPECT_EQ(group.get_BarrelItemTypes(), c.types) << c.text;
        EXPECT_EQ(group.get_BarrelWeights(), c.totals) << c.text;
    }
}

// b:1,d:3 gives a bomb for r mod 4 = 0 and a disco ball otherwise; all-zero weights a rocket.
TEST_F(ItemGroupTest, BarrelDraws) {
    GroupMetaData data = Group({Item(1)});
    data.barrelWeights = "b:1,d:3";
    const ItemGroup mixed(data, 2);
    data.barrelWeights = "b:0,d:0";
    const ItemGroup zero(data, 2);
    data.barrelWeights = "";
    const ItemGroup unset(data, 2);
    Script({0, 1, 3, 4});
    EXPECT_EQ(mixed.GetRandomBarrelItemType(), ItemType::Bomb);
    EXPECT_EQ(mixed.GetRandomBarrelItemType(), ItemType::DiscoBall);
    EXPECT_EQ(mixed.GetRandomBarrelItemType(), ItemType::DiscoBall);
    EXPECT_EQ(mixed.GetRandomBarrelItemType(), ItemType::Bomb);
    const std::size_t before = draws_;
    EXPECT_EQ(zero.GetRandomBarrelItemType(), ItemType::Rocket);
    EXPECT_EQ(draws_, before) << "a zero total must not be drawn from";
    EXPECT_EQ(unset.GetRandomBarrelItemType(), ItemType::Rocket);
}

// A refilled item carries the group id, a duck its random look, a cube editor id 0.
TEST_F(ItemGroupTest, DescriptionsForRefill) {
    TiledObjectMetaData framed = Item(3);
    framed.properties = {{"frame", "1"}};
    ItemGroup cubes(Group({framed}), 4);
    const ItemDescription cube = cubes.GetItemDescription();
    EXPECT_TRUE(cube.valid);
    EXPECT_EQ(cube.type, ItemType::SolidBlue);
    EXPECT_EQ(cube.editorId, 0);
    EXPECT_EQ(cube.groupId, 4);
    ASSERT_NE(cube.get_Properties(), nullptr);
    EXPECT_TRUE(cube.get_Properties()->frame);

    ItemGroup ducks(Group({Item(41), Item(44)}), 2);
    EXPECT_EQ(ducks.get_DuckEditorIds(), (std::vector<TiledEditorId>{41, 44}));
    Script({0, 1});  // item draw picks the first duck entry, the look draw picks 44
    const ItemDescription duck = ducks.GetItemDescription();
    EXPECT_EQ(duck.type, ItemType::Duck);
    EXPECT_EQ(duck.editorId, 44);

    const ItemGroup balloons(Group({Item(104), Item(109), Item(2)}), 2);
    EXPECT_EQ(balloons.get_ColoredBalloonEditorIds(), (std::vector<TiledEditorId>{104, 109}));
}

// Stopping a kind removes it from every parallel list, once and for good.
TEST_F(ItemGroupTest, StopItemGeneration) {
    ItemGroup group(Group({Item(41, 2), Item(1, 3), Item(42, 4), Item(2, 5)}), 2);
    group.StopItemGeneration(ItemType::Duck);
    group.StopItemGeneration(ItemType::Duck);
    EXPECT_TRUE(group.IsStopped(ItemType::Duck));
    EXPECT_EQ(group.get_EditorIds(), (std::vector<TiledEditorId>{1, 2}));
    EXPECT_EQ(group.get_Weights(), (std::vector<int>{3, 5}));
    EXPECT_EQ(group.get_CumulativeWeights(), (std::vector<int>{3, 8}));
    ASSERT_EQ(group.get_Descriptions().size(), 2u);
    group.StopItemGeneration(ItemType::SolidYellow);
    group.StopItemGeneration(ItemType::SolidRed);
    EXPECT_FALSE(group.CanFall());
    EXPECT_FALSE(group.GetItemDescription().valid);
}

// "_DropPosList" [0, 2]: columns 1, 3, 4 never get the group; an empty list means all.
TEST_F(ItemGroupTest, DropColumns) {
    GroupMetaData data = Group({Item(1)});
    data.dropPosList = {0, 2};
    const ItemGroup some(data, 2);
    const ItemGroup all(Group({Item(1)}), 3);
    std::vector<int> columns;
    for (int x = 0; x < 5; ++x) {
        if (some.DropsInColumn(x)) columns.push_back(x);
        EXPECT_TRUE(all.DropsInColumn(x));
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 2}));
    data.ratio = 250;
    EXPECT_EQ(ItemGroup(data, 2).get_FillRatio(), 100);
    data.ratio = -3;
    EXPECT_EQ(ItemGroup(data, 2).get_FillRatio(), 0);
}

LevelMetaData LevelWithGroups(std::vector<GroupMetaData> groups) {
    LevelMetaData level;
    level.groups = std::move(groups);
    return level;
}

GroupMetaData Named(const char* name, std::vector<TiledObjectMetaData> items, int interval = 0) {
    GroupMetaData group = Group(std::move(items));
    group.name = name;
    group.dropInterval = interval;
    return group;
}

// Nameless groups are left out, a repeated name replaces the earlier group, ids come in order.
TEST_F(ItemGroupTest, GroupMapFromLevel) {
    const ItemGroupMap map(LevelWithGroups({Named("group3", {Item(1)}), Named("groupX", {Item(2)}),
                                            Named("group1", {Item(3)}), Named("group3", {Item(4)})}));
    EXPECT_EQ(map.GetIds(), (std::vector<GroupId>{2, 4}));
    ASSERT_NE(map.Find(4), nullptr);
    EXPECT_EQ(map.Find(4)->get_EditorIds(), (std::vector<TiledEditorId>{4}));
    EXPECT_EQ(map.Find(0), nullptr);
}

// A due interval group is asked alone; otherwise the fill groups from the weighted start, wrapping.
TEST_F(ItemGroupTest, RefillOrder) {
    ItemGroupMap map(LevelWithGroups({Named("group1", {Item(1)}), Named("group2", {Item(2)}),
                                      Named("group3", {Item(3)}), Named("group4", {Item(6)}, 2)}));
    Counters level;
    EXPECT_TRUE(map.AttachDropGroups(&level));
    const std::vector<GroupId> fill = {2, 3, 4};
    EXPECT_TRUE(map.ChooseRefillGroups({}, {}, {5}, 10).empty()) << "interval groups alone never refill";

    Script({5});  // Range(0, 10) = 5: below the running total 8, so the second group
    EXPECT_EQ(map.ChooseRefillGroups(fill, {3, 8, 10}, {5}, 1), (std::vector<GroupId>{3, 4, 2}));
    EXPECT_EQ(map.ChooseRefillGroups(fill, {3, 8, 10}, {5}, 3), (std::vector<GroupId>{5}));
    EXPECT_EQ(map.ChooseRefillGroups(fill, {3, 8, 10}, {5}, 4), (std::vector<GroupId>{3, 4, 2}));

    const std::size_t before = draws_;
    EXPECT_EQ(map.ChooseRefillGroups(fill, {0, 0, 0}, {}, 4), fill) << "zero ratios: the groups in order";
    EXPECT_EQ(draws_, before);
}

// Without interval groups attached, no group is ever due.
TEST_F(ItemGroupTest, IntervalNeedsAttachedGroups) {
    ItemGroupMap map(LevelWithGroups({Named("group1", {Item(1)}, 2)}));
    EXPECT_EQ(map.GetIntervalCompletedGroups({2}, 50), NoGroupId);
    map.AttachDropGroups(nullptr);
    EXPECT_EQ(map.GetIntervalCompletedGroups({7, 2}, 50), 2);
}

// Stopping a kind on the map reaches every group.
TEST_F(ItemGroupTest, MapStopsEveryGroup) {
    ItemGroupMap map(LevelWithGroups({Named("group1", {Item(41), Item(1)}), Named("group2", {Item(42)})}));
    map.StopGenerationForItemType(ItemType::Duck);
    EXPECT_EQ(map.Find(2)->get_EditorIds(), (std::vector<TiledEditorId>{1}));
    EXPECT_TRUE(map.Find(3)->get_Descriptions().empty());
}

// Without a list the potion colours are the groups' cube colours, ascending, once each.
TEST_F(ItemGroupTest, PotionColorsFromGroups) {
    const PotionColors colors(
        LevelWithGroups({Named("group1", {Item(4), Item(2), Item(41)}), Named("group2", {Item(2), Item(6)})}));
    EXPECT_EQ(colors.get_Colors(), (std::vector<MatchType>{MatchType::Red, MatchType::Green, MatchType::Orange}));
}

// A list keeps its order and skips -1 and values that are no colour (they would index per-colour tables).
TEST_F(ItemGroupTest, PotionColorsFromList) {
    LevelMetaData level = LevelWithGroups({Named("group1", {Item(1)})});
    level.hasPotionColorData = true;
    level.potionColorData = {4, -1, 1, 100, 4};
    const PotionColors colors(level);
    EXPECT_EQ(colors.get_Colors(), (std::vector<MatchType>{MatchType::Purple, MatchType::Red, MatchType::Purple}));
    int index = -1;
    EXPECT_EQ(colors.GetNextMatchType(index), MatchType::Purple);
    EXPECT_EQ(colors.GetNextMatchType(index), MatchType::Red);
    EXPECT_EQ(colors.GetNextMatchType(index), MatchType::Purple);
    EXPECT_EQ(colors.GetNextMatchType(index), MatchType::Purple);
    EXPECT_EQ(index, 0);
    index = 1 << 30;
    EXPECT_EQ(colors.GetNextMatchType(index), MatchType::Purple) << "a stale index restarts the list";
    Script({1});
    EXPECT_EQ(colors.GetRandomMatchType(index), MatchType::Red);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(colors.GetPotionMatchTypeIndex(MatchType::Red), 1);
    EXPECT_EQ(colors.GetPotionMatchTypeIndex(MatchType::Blue), -1);

    level.potionColorData = {-1};
    const PotionColors none(level);
    EXPECT_EQ(none.GetNextMatchType(index), MatchType::None);
    EXPECT_EQ(none.GetRandomMatchType(index), MatchType::None);
}

}  // namespace
