// The flood fills of the match finder: the tap group of a cube and of a
// power-up, and the all-groups scan.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

#include "tests/board/MatchFixture.h"

namespace matchtest {
namespace {

using Coords = std::vector<std::pair<int, int>>;

Coords CoordsOf(const MatchGroup& group) {
    Coords out;
    for (Cell* c : group.cells) out.emplace_back(c->X, c->Y);
    return out;
}

// The explosion pass clears cells in group order, so the order is part of
// the answer: start cell first, then depth first over left, up, right, down.
TEST_F(MatchTest, CubeGroupIsInDepthFirstNeighbourOrder) {
    // clang-format off
    Board b({"R R .",
             "R B R",
             "R R R"});
    // clang-format on
    MatchGroupPtr group = b.finder->GetSingleMatch(b.at(0, 0));
    EXPECT_EQ(CoordsOf(*group), (Coords{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}}));
    EXPECT_EQ(group->ClickedCell, b.at(0, 0));
    EXPECT_EQ(group->MatchType, MatchType::Red);
}

// Only orthogonal neighbours of one colour join: a diagonal cube, another
// colour, an empty cell or a hole ends the group.
TEST_F(MatchTest, CubeGroupStopsAtColoursGapsAndHoles) {
    // clang-format off
    Board b({"R  B  R  R",
             "R  #  R  .",
             "R  R  #  R"});
    EXPECT_EQ(b.Picture(*b.finder->GetSingleMatch(b.at(0, 0))), (std::vector<std::string>{"x...",
                                                                                           "x...",
                                                                                           "xx.."}));
    EXPECT_EQ(b.Picture(*b.finder->GetSingleMatch(b.at(2, 1))), (std::vector<std::string>{"..xx",
                                                                                           "..x.",
                                                                                           "...."}));
    // clang-format on
    EXPECT_EQ(b.finder->GetSingleMatch(b.at(3, 0))->Size, 1);
}

// A cube still falling is not where it looks: it stays out of a tapped group,
// and tapping it gives an empty group that cannot explode.
TEST_F(MatchTest, FallingCubesAreLeftOut) {
    // clang-format off
    Board b({"R  Rv R",
             "R  B  R"});
    EXPECT_EQ(b.Picture(*b.finder->GetSingleMatch(b.at(0, 0))), (std::vector<std::string>{"x..",
                                                                                           "x.."}));
    // clang-format on
    MatchGroupPtr tapped = b.finder->GetSingleMatch(b.at(1, 1));
    EXPECT_EQ(tapped->Size, 0);
    EXPECT_FALSE(tapped->CanExplode);
    EXPECT_EQ(tapped->ClickedCell, b.at(1, 1));
}

// An entering cube joins the tap but marks the group as moving, so the hint
// manager does not advertise its power-up.
TEST_F(MatchTest, EnteringCubeJoinsButMarksTheGroupMoving) {
    Board b({"R Re R R R"});
    MatchGroupPtr group = b.finder->GetSingleMatch(b.at(0, 0));
    EXPECT_EQ(group->Size, 5);
    EXPECT_TRUE(group->containsMovingItem);
}

// Only a resting cube starts a cube group; anything else, even no cell at
// all, gives a summarised empty group rather than a crash.
TEST_F(MatchTest, NonCubeStartGivesEmptyGroup) {
    // clang-format off
    Board b({"H C1 .",
             "R  R R"});
    // clang-format on
    for (Cell* cell : {b.at(0, 1), b.at(1, 1), b.at(2, 1), static_cast<Cell*>(nullptr)}) {
        MatchGroupPtr group = b.finder->GetSingleMatch(cell);
        EXPECT_EQ(group->Size, 0) << (cell ? cell->ToString() : "no cell");
        EXPECT_TRUE(group->cells.empty());
        EXPECT_EQ(group->MatchType, MatchType::None);
        EXPECT_FALSE(group->CanExplode);
    }
}

// A ring of cubes round a power-up: the cubes never take the power-up, and
// the power-up never takes the cubes.
TEST_F(MatchTest, CubeRingAndPowerUpStayApart) {
    // clang-format off
    Board b({"R R  R",
             "R H R",
             "R R  R"});
    // clang-format on
    MatchGroupPtr ring = b.finder->GetSingleMatch(b.at(0, 0));
    // clang-format off
    EXPECT_EQ(b.Picture(*ring), (std::vector<std::string>{"xxx",
                                                          "x.x",
                                                          "xxx"}));
    // clang-format on
    EXPECT_TRUE(ring->createsSpecialItem);
    EXPECT_EQ(ring->specialItemType, ItemType::Bomb);

    MatchGroupPtr lone = b.finder->GetComboMatch(b.at(1, 1));
    EXPECT_EQ(lone->Size, 1);
    EXPECT_FALSE(lone->isCombo);
}

// Power-ups touch only orthogonally: a diagonal pair is two lone power-ups
// (the case in which a bomb sets off its neighbour by its burst).
TEST_F(MatchTest, DiagonalPowerUpsDoNotCombine) {
    // clang-format off
    Board b({"R  *",
             "*  R"});
    // clang-format on
    MatchGroupPtr group = b.finder->GetComboMatch(b.at(0, 0));
    EXPECT_EQ(group->Size, 1);
    EXPECT_FALSE(group->isCombo);
    EXPECT_EQ(b.finder->GetComboMatch(b.at(0, 1))->Size, 0);  // a cube is no power-up
}

// A second tap on the same board must not see the marks of the first.
TEST_F(MatchTest, RepeatedTapsGiveTheSameGroup) {
    // clang-format off
    Board b({"R R B",
             "B R B"});
    // clang-format on
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.finder->GetSingleMatch(b.at(1, 0))->Size, 3);
        EXPECT_EQ(b.finder->GetSingleMatch(b.at(2, 0))->Size, 2);
    }
}

// What the all-groups scan must promise its callers: every existing cell in
// exactly one group, and nothing else.
void ExpectEachExistingCellOnce(const Board& b, const std::vector<MatchGroupPtr>& list) {
    std::map<Cell*, int> seen;
    for (const auto& g : list)
        for (Cell* c : g->cells) ++seen[c];
    for (Cell* c : b.grid->get_ExistingCells()) EXPECT_EQ(seen[c], 1) << c->ToString();
    EXPECT_EQ(seen.size(), b.grid->get_ExistingCells().size());
}

// Regions in walk order: a cube group takes only its colour, a power-up group
// only power-ups, and empty cells and obstacles are groups of one.
TEST_F(MatchTest, ScanListsEveryRegionOnce) {
    // clang-format off
    Board b({"R  R  B  #",
             "H R  * C1",
             "B  DR * ."});
    // clang-format on
    std::vector<MatchGroupPtr> list;
    b.finder->PopulateAllMatches(list);
    ExpectEachExistingCellOnce(b, list);

    std::vector<std::vector<std::string>> pictures;
    for (const auto& g : list) pictures.push_back(b.Picture(*g));
    using P = std::vector<std::string>;
    EXPECT_EQ(pictures, (std::vector<P>{
                            P{"....", "....", "x..."},  // (0,0) blue
                            P{"....", "x...", "...."},  // (0,1) the rocket: the disco ball is diagonal
                            P{"xx..", ".x..", "...."},  // (0,2) red
                            P{"....", "..x.", ".xx."},  // (1,0) disco ball and both bombs
                            P{"..x.", "....", "...."},  // (2,2) blue
                            P{"....", "....", "...x"},  // (3,0) empty
                            P{"....", "...x", "...."},  // (3,1) crate
                        }));
    EXPECT_FALSE(list[1]->isCombo);
    EXPECT_EQ(list[3]->comboType, ItemType::DiscoBallAndBomb);
    EXPECT_EQ(list[1]->MatchType, MatchType::None);
    EXPECT_EQ(list[2]->MatchType, MatchType::Red);
}

// A board of obstacles has no move, but every cell is still listed, each as
// a group of one that cannot explode.
TEST_F(MatchTest, ScanOfObstaclesGivesGroupsOfOne) {
    // clang-format off
    Board b({"C1 C1 #",
             "C1 . C1"});
    // clang-format on
    std::vector<MatchGroupPtr> list;
    b.finder->PopulateAllMatches(list);
    ASSERT_EQ(list.size(), 5u);
    for (const auto& g : list) {
        EXPECT_EQ(g->Size, 1);
        EXPECT_FALSE(g->CanExplode);
    }
}

// Unlike a tap, the scan keeps falling cubes in their groups (it looks at
// the board's future), but marks such groups as moving.
TEST_F(MatchTest, ScanKeepsFallingCubes) {
    Board b({"R Rv"});
    std::vector<MatchGroupPtr> list;
    b.finder->PopulateAllMatches(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Size, 2);
    EXPECT_TRUE(list[0]->containsMovingItem);
}

// The scan's list belongs to the caller and is appended to, not replaced.
TEST_F(MatchTest, ScanAppendsToTheCallersList) {
    Board b({"R B"});
    std::vector<MatchGroupPtr> list;
    list.push_back(MatchGroup::Get(nullptr));
    b.finder->PopulateAllMatches(list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->ClickedCell, nullptr);
}

// On random boards (fixed seed) each cube region of the scan is exactly the
// tap group of its first cell; a scan that marked a cube of another colour
// too early would split or lose regions.
TEST_F(MatchTest, ScanAgreesWithTapGroupsOnRandomBoards) {
    std::mt19937 random(20240611);
    const char* tokens[] = {"R", "B", "G", "H", "*", ".", "C1", "#"};
    std::discrete_distribution<int> pick({5, 5, 4, 1, 1, 1, 1, 1});
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> picture;
        for (int y = 0; y < 9; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += std::string(tokens[pick(random)]) + " ";
            picture.push_back(row);
        }
        Board b(picture);
        std::vector<MatchGroupPtr> list;
        b.finder->PopulateAllMatches(list);
        ExpectEachExistingCellOnce(b, list);
        for (const auto& g : list) {
            Item* item = g->ClickedCell->get_CurrentItem();
            MatchGroupPtr tap = item != nullptr && item->IsSpecialItem()    ? b.finder->GetComboMatch(g->ClickedCell)
                                : item != nullptr && item->CanBeMatchable() ? b.finder->GetSingleMatch(g->ClickedCell)
                                                                            : nullptr;
            if (tap == nullptr) continue;
            std::set<Cell*> scanned(g->cells.begin(), g->cells.end());
            std::set<Cell*> tapped(tap->cells.begin(), tap->cells.end());
            EXPECT_EQ(scanned, tapped) << "round " << round << " group " << g->ToString();
        }
    }
}

}  // namespace
}  // namespace matchtest
