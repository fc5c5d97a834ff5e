// Summaries of match groups: size thresholds, combos, and the group pool.
#include <gtest/gtest.h>

#include <set>

#include "tests/board/MatchFixture.h"

namespace matchtest {
namespace {

struct SizeCase {
    const char* name;
    std::vector<std::string> picture;
    int size;
    bool canExplode;
    bool createsSpecialItem;
    ItemType specialItemType;
};

// Each threshold sits between two neighbouring sizes; an off-by-one in any
// rule shows up as the wrong power-up or a group that cannot be tapped.
class MatchGroupSizeTest : public MatchTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MatchGroupSizeTest, SizeDecidesExplosionAndPowerUp) {
    const SizeCase& c = GetParam();
    Board b(c.picture);
    MatchGroupPtr group = b.finder->GetSingleMatch(b.at(0, 0));
    EXPECT_EQ(group->Size, c.size);
    EXPECT_EQ(group->CanExplode, c.canExplode);
    EXPECT_EQ(group->createsSpecialItem, c.createsSpecialItem);
    EXPECT_EQ(group->specialItemType, c.specialItemType);
    EXPECT_EQ(group->score, 10 * c.size);
    EXPECT_FALSE(group->isCombo);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, MatchGroupSizeTest,
    ::testing::Values(SizeCase{"Lone", {"R B"}, 1, false, false, ItemType::None},
                      SizeCase{"Pair", {"R R B"}, 2, true, false, ItemType::None},
                      SizeCase{"Three", {"R R R B"}, 3, true, false, ItemType::None},
                      // Four already names a rocket, but no power-up is made below five.
                      // clang-format off
        SizeCase{"FourInL", {"R B B",
                             "R B B",
                             "R R B"}, 4, true, false, ItemType::Rocket},
                      // clang-format on
                      SizeCase{"Five", {"R R R R R B"}, 5, true, true, ItemType::Rocket},
                      // clang-format off
        SizeCase{"Six", {"R R R B",
                         "R R R B"}, 6, true, true, ItemType::Rocket},
                      // clang-format on
                      SizeCase{"Seven", {"R R R R R R R B"}, 7, true, true, ItemType::Bomb},
                      // clang-format off
        SizeCase{"Eight", {"R R R R B",
                           "R R R R B"}, 8, true, true, ItemType::Bomb},
        SizeCase{"Nine", {"R R R",
                          "R R R",
                          "R R R"}, 9, true, true, ItemType::DiscoBall},
        SizeCase{"Fifteen", {"R R R R R",
                             "R R R R R",
                             "R R R R R"}, 15, true, true, ItemType::DiscoBall}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

struct ComboCase {
    const char* name;
    std::vector<std::string> picture;
    bool isCombo;
    ItemType comboType;
};

// The combo rules are ordered: a disco ball outranks bombs, bombs outrank
// rockets. A wrong order makes the wrong combo for three or more power-ups.
class MatchGroupComboTest : public MatchTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(MatchGroupComboTest, TouchingPowerUpsMakeOneCombo) {
    const ComboCase& c = GetParam();
    Board b(c.picture);
    MatchGroupPtr group = b.finder->GetComboMatch(b.at(0, 0));
    EXPECT_EQ(group->isCombo, c.isCombo);
    EXPECT_EQ(group->comboType, c.comboType);
    EXPECT_EQ(group->MatchType, MatchType::None);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchGroupComboTest,
    ::testing::Values(ComboCase{"RocketRocket", {"H H"}, true, ItemType::DoubleRocket},
                      ComboCase{"RocketBomb", {"H *"}, true, ItemType::RocketAndBomb},
                      ComboCase{"BombBomb", {"* *"}, true, ItemType::DoubleBomb},
                      ComboCase{"DiscoRocket", {"DR H"}, true, ItemType::DiscoBallAndRocket},
                      ComboCase{"DiscoBomb", {"DR *"}, true, ItemType::DiscoBallAndBomb},
                      ComboCase{"DiscoDisco", {"DR DR"}, true, ItemType::DoubleDiscoBall},
                      ComboCase{"DiscoRocketBomb", {"DR H *"}, true, ItemType::DiscoBallAndBomb},
                      // clang-format off
                      ComboCase{"TwoRocketsOneBomb", {"H H",
                                                      "* C1"}, true, ItemType::RocketAndBomb},
                      // clang-format on
                      ComboCase{"TwoDiscosAndMore", {"DR DR H *"}, true, ItemType::DoubleDiscoBall},
                      ComboCase{"ThreeRockets", {"H H H"}, true, ItemType::DoubleRocket},
                      // A combo item is not counted: a bomb next to one is just a bomb.
                      ComboCase{"BombNextToComboItem", {"* H*"}, false, ItemType::None},
                      ComboCase{"LoneRocket", {"H R"}, false, ItemType::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A cube next to the power-ups never joins them, so no combo takes a cube.
TEST_F(MatchTest, PowerUpGroupHoldsOnlyPowerUps) {
    // clang-format off
    Board b({"R  R  .",
             "H * R",
             "R  DR R"});
    // clang-format on
    MatchGroupPtr group = b.finder->GetComboMatch(b.at(0, 1));
    // clang-format off
    EXPECT_EQ(b.Picture(*group), (std::vector<std::string>{"...",
                                                           "xx.",
                                                           ".x."}));
    // clang-format on
    EXPECT_EQ(group->comboType, ItemType::DiscoBallAndBomb);
    EXPECT_EQ(group->Size, 3);
}

// The disco combos read their disco ball from the group: the first one in
// group order, not any disco ball.
TEST_F(MatchTest, FirstDiscoBallFollowsGroupOrder) {
    Board b({"H DR DR"});
    MatchGroupPtr group = b.finder->GetComboMatch(b.at(0, 0));
    EXPECT_EQ(group->GetFirstDiscoBall(), b.at(1, 0)->get_CurrentItem());

    Board noDisco({"H *"});
    EXPECT_EQ(noDisco.finder->GetComboMatch(noDisco.at(0, 0))->GetFirstDiscoBall(), nullptr);
}

// The log line the tap writes must name the clicked cell and the summary.
TEST_F(MatchTest, ToStringNamesClickedCellAndSummary) {
    // clang-format off
    Board b({"B B",
             "R R"});
    // clang-format on
    MatchGroupPtr group = b.finder->GetSingleMatch(b.at(1, 0));
    EXPECT_EQ(group->ToString(), "[MatchGroup: ClickedCell=[Cell: X=1, Y=0], Size=2, MatchType=1, CanExplode=1]");
}

// Summarize recomputes: a second call must not double the score or keep a
// stale flag.
TEST_F(MatchTest, SummarizeTwiceGivesTheSameSummary) {
    Board b({"R Re R"});
    MatchGroupPtr group = b.finder->GetSingleMatch(b.at(0, 0));
    group->Summarize();
    EXPECT_EQ(group->score, 30);
    EXPECT_TRUE(group->containsMovingItem);
    group->cells.resize(1);
    group->Summarize();
    EXPECT_EQ(group->score, 10);
    EXPECT_FALSE(group->containsMovingItem);
    EXPECT_FALSE(group->CanExplode);
}

// A returned group comes back from the next Get reset for its new cell, not
// carrying the cells of its last use.
TEST_F(MatchTest, PoolHandsBackTheLastReturnedGroupReset) {
    // clang-format off
    Board b({"R R R R R",
             "B B . . ."});
    // clang-format on
    MatchGroupPtr first = b.finder->GetSingleMatch(b.at(0, 1));
    MatchGroup* used = first.get();
    MatchGroup::Put(std::move(first));
    ASSERT_EQ(MatchGroup::PooledItems().size(), 1u);
    EXPECT_EQ(MatchGroup::PooledItems().back()->ClickedCell, nullptr);

    MatchGroupPtr again = MatchGroup::Get(b.at(0, 0));
    EXPECT_EQ(again.get(), used);
    EXPECT_TRUE(again->cells.empty());
    EXPECT_EQ(again->ClickedCell, b.at(0, 0));
    EXPECT_EQ(again->MatchType, MatchType::Blue);
    EXPECT_FALSE(again->createsSpecialItem);
    EXPECT_EQ(again->specialItemType, ItemType::None);
    EXPECT_EQ(again->score, 0);
    EXPECT_TRUE(MatchGroup::PooledItems().empty());
}

// Dropping a handle gives the group back: a tap or a combo that forgets to
// call Put cannot leak its group.
TEST_F(MatchTest, DroppedHandleReturnsItsGroup) {
    Board b({"R R"});
    { MatchGroupPtr tap = b.finder->GetSingleMatch(b.at(0, 0)); }
    EXPECT_EQ(MatchGroup::PooledItems().size(), 1u);
}

// The pool keeps at most 101 spares; the rest are destroyed, not hoarded.
TEST_F(MatchTest, PoolKeepsAtMost101Spares) {
    std::vector<MatchGroupPtr> held;
    for (int i = 0; i < 150; ++i) held.push_back(MatchGroup::Get(nullptr));
    held.clear();
    EXPECT_EQ(MatchGroup::PooledItems().size(), 101u);
}

// After one scan has warmed the pool, repeated scans reuse the same groups:
// the pool neither grows nor makes new groups.
TEST_F(MatchTest, RepeatedScansReuseThePooledGroups) {
    // clang-format off
    Board b({"R B R B",
             "G G Y Y",
             "H . C1 O"});
    // clang-format on
    std::vector<MatchGroupPtr> list;
    b.finder->PopulateAllMatches(list);
    list.clear();
    std::set<const MatchGroup*> warm;
    for (const auto& g : MatchGroup::PooledItems()) warm.insert(g.get());

    for (int round = 0; round < 3; ++round) {
        b.finder->PopulateAllMatches(list);
        for (const auto& g : list) EXPECT_TRUE(warm.count(g.get())) << "a new group was made in round " << round;
        list.clear();
        EXPECT_EQ(MatchGroup::PooledItems().size(), warm.size());
    }
}

}  // namespace
}  // namespace matchtest
