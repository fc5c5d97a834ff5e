// Shuffling a stuck board: what moves, what stays, the pair it guarantees,
// the draws it makes and how long it holds the board.
#include <set>

#include "game/board/TapListener.h"
#include "game/level/Goal.h"

#include "tests/turn/shuffle_fixture.h"

namespace shuffletest {
namespace {

// No two orthogonal neighbours share a colour: (x + 2y) mod 6.
std::vector<std::string> StuckNineByNine() {
    std::vector<std::string> lines;
    for (int y = 8; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < 9; ++x) {
            const bool obstacle = (x == 4 && y == 4) || (x == 0 && y == 8);
            line += std::string(x ? "  " : "") + (obstacle ? 'C' : "YRBGPO"[(x + 2 * y) % 6]);
        }
        lines.push_back(line);
    }
    return lines;
}

struct ShuffleCase {
    const char* name;
    std::vector<std::string> picture;
    bool stuck;
    friend void PrintTo(const ShuffleCase& c, std::ostream* os) { *os << c.name; }
};

class ShuffleBoards : public ShuffleFixture, public ::testing::WithParamInterface<ShuffleCase> {};

// A shuffle that loses, duplicates or recolours items, moves obstacles or
// fills holes and empty cells, or leaves no pair to tap.
TEST_P(ShuffleBoards, LeavesAPairAndTheSameItems) {
    const ShuffleCase& c = GetParam();
    shuffleBoard(c.picture);
    if (c.stuck) { ASSERT_EQ(tappableCubeGroups(), 0) << "the case must start stuck"; }
    const std::vector<std::string> before = tokens();
    const std::map<Cell*, Item*> was = occupants();
    std::set<Item*> items;
    for (const auto& [cell, item] : was) {
        if (item) items.insert(item);
    }

    ASSERT_TRUE(ShuffleManager::TryShuffle(grid.get()));

    EXPECT_EQ(tokens(), before);
    EXPECT_GE(tappableCubeGroups(), 1);
    EXPECT_TRUE(grid->CheckInvariants().empty());
    std::set<Item*> itemsAfter;
    for (const auto& [cell, item] : occupants()) {
        if (item) itemsAfter.insert(item);
        const bool shufflable = was.at(cell) && was.at(cell)->CanShuffle();
        if (!shufflable) {
            EXPECT_EQ(cell->get_CurrentItem(), was.at(cell)) << cell->ToString() << " must keep its item";
        }
    }
    EXPECT_EQ(itemsAfter, items);

    // Every sprite ends on its new cell and the board is free again.
    step(78);
    EXPECT_EQ(falls().get_MechanicAnimations(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    for (Cell* cell : grid->WalkOnExistings()) {
        if (!cell->get_HasItem()) continue;
        engine::Node* node = cell->get_CurrentItem()->GetDisplayNode();
        EXPECT_NEAR(node->getPositionX(), cell->GetFrozenPosition().x, 1e-3f) << cell->ToString();
        EXPECT_NEAR(node->getPositionY(), cell->GetFrozenPosition().y, 1e-3f) << cell->ToString();
        EXPECT_EQ(node->getLocalZOrder(), cell->get_CurrentItem()->get_BaseDrawOrder() + cell->Y) << cell->ToString();
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ShuffleBoards,
                         ::testing::Values(ShuffleCase{"Checker",
                                                       // clang-format off
                                  {"R  B  G",
                                   "Y  R  B",
                                   "G  Y  R"},
                                                       // clang-format on
                                                       true},
                                           ShuffleCase{"Holes",
                                                       // clang-format off
                                  {"R  B  #",
                                   "G  #  R",
                                   "B  Y  G"},
                                                       // clang-format on
                                                       true},
                                           ShuffleCase{"ObstaclesAndEmptyCells",
                                                       // clang-format off
                                  {"R  C  B",
                                   ".  G  R",
                                   "B  C  G"},
                                                       // clang-format on
                                                       true},
                                           ShuffleCase{"OneColourTwice",
                                                       // clang-format off
                                  {"R  B",
                                   "G  R"},
                                                       // clang-format on
                                                       true},
                                           ShuffleCase{"NineByNine", StuckNineByNine(), true},
                                           // The dice shuffles a board that still has a move.
                                           ShuffleCase{"AlreadyHasAMove",
                                                       // clang-format off
                                  {"R  R  B",
                                   "G  Y  B"},
                                                       // clang-format on
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScriptedCase {
    const char* name;
    std::vector<std::string> picture;
    std::vector<uint32_t> numbers;
    std::vector<std::string> expected;
    size_t draws;
    friend void PrintTo(const ScriptedCase& c, std::ostream* os) { *os << c.name; }
};

class ShuffleScripted : public ShuffleFixture, public ::testing::WithParamInterface<ScriptedCase> {};

// The order of the steps: the pair colour (no draw for one candidate), the
// positions, the anchor and its first neighbour, the pair item nearest the
// end, the item shuffle and the one swap pass that keeps items from staying.
TEST_P(ShuffleScripted, FollowsTheDraws) {
    const ScriptedCase& c = GetParam();
    shuffleBoard(c.picture);
    script(c.numbers);
    ASSERT_TRUE(shuffles().Shuffle(grid.get()));
    EXPECT_EQ(picture(), normalized(c.expected));
    EXPECT_EQ(draws, c.draws);
}

INSTANTIATE_TEST_SUITE_P(Draws, ShuffleScripted,
                         ::testing::Values(
                             // Positions c1 c2 c0: anchors (1,0)+(0,0); the right red fills (1,0).
                             ScriptedCase{"NearestTheEnd", {"R  B  R"}, {0, 0}, {"R  R  B"}, 2},
                             // Green would stay on (3,0): the pass swaps it with its left position.
                             ScriptedCase{"SwapWithThePrevious", {"R  B  R  G"}, {0, 0, 0, 1}, {"R  R  G  B"}, 4},
                             // Blue drawn of red and blue; the first item would stay: swapped with the second.
                             ScriptedCase{
                                 "PairColourDrawnAndFirstSwapped", {"R  B  R  B"}, {1, 0, 0, 0, 0}, {"B  B  R  R"}, 5},
                             // Three reds: the two nearest the end fill the anchors, the first one is shuffled.
                             ScriptedCase{"ThirdPairItemShuffled", {"R  B  R  B  R"}, {}, {"R  R  B  B  R"}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

using ShuffleTiming = ShuffleFixture;

// Cubes falling into the shuffle, or taps taken while sprites still move.
TEST_F(ShuffleTiming, HoldsTheBoardForOnePointThreeSeconds) {
    // clang-format off
    shuffleBoard({"R  G",
                  ".  B",
                  "B  R"});
    // clang-format on
    falls().SceneReloadedSetups();
    falls().StartRunning();
    schedulerNode->schedule([](float) { FallManager::getInstance().Update(); }, "fallUpdate");
    level->AddGoal(Goal("duckgoal", 1));  // an open goal, so taps are taken at rest
    TapListener::ResetCount();
    ASSERT_FALSE(TapListener::IsTapRefused());
    ASSERT_TRUE(shuffles().Shuffle(grid.get()));
    EXPECT_EQ(falls().get_MechanicAnimations(), 5);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 5);
    for (int i = 0; i < 77; ++i) {
        step();
        ASSERT_TRUE(TapListener::IsTapRefused()) << "frame " << i + 1;
        ASSERT_FALSE(cell(0, 1)->get_HasItem()) << "fell during the shuffle, frame " << i + 1;
    }
    step();
    EXPECT_EQ(falls().get_MechanicAnimations(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_FALSE(TapListener::IsTapRefused());
    step(60);
    EXPECT_TRUE(cell(0, 1)->get_HasItem()) << "falls resume after the shuffle";
}

// Hints that never come back after a shuffle, or come back twice or early.
TEST_F(ShuffleTiming, RestoresHintsAfterPointEightSeconds) {
    // clang-format off
    shuffleBoard({"R  B",
                  "G  R"});
    // clang-format on
    const int start = frame();
    ASSERT_TRUE(ShuffleManager::TryShuffle(grid.get()));
    EXPECT_EQ(shuffles().get_ShuffleCount(), 1);
    step(47);
    EXPECT_TRUE(restoreFrames.empty());
    step(60);
    ASSERT_EQ(restoreFrames.size(), 1u);
    EXPECT_EQ(restoreFrames.front() - start, 48);
}

// Replays diverge when a shuffle draws from anything but the seeded source.
TEST_F(ShuffleTiming, SameSeedSameBoard) {
    auto shuffled = [this](uint32_t seed) {
        shuffleBoard(StuckNineByNine());
        Mathf::Random::Seed(seed);
        EXPECT_TRUE(shuffles().Shuffle(grid.get()));
        return picture();
    };
    const std::vector<std::string> first = shuffled(99);
    EXPECT_NE(first, normalized(StuckNineByNine()));
    EXPECT_EQ(shuffled(99), first);
}

}  // namespace
}  // namespace shuffletest
