// Boards the shuffle refuses, and the shuffle's life across levels.
#include "tests/turn/shuffle_fixture.h"

namespace shuffletest {
namespace {

struct RefusedCase {
    const char* name;
    std::vector<std::string> picture;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class ShuffleRefusal : public ShuffleFixture, public ::testing::WithParamInterface<RefusedCase> {};

// A refused board that is still touched: items moved, counters raised,
// random numbers drawn (replays shift), or hints scheduled back on.
TEST_P(ShuffleRefusal, LeavesTheBoardAndTheRandomSourceAlone) {
    shuffleBoard(GetParam().picture);
    const std::vector<std::string> before = picture();
    const std::map<Cell*, Item*> was = occupants();
    script({});

    EXPECT_FALSE(ShuffleManager::TryShuffle(grid.get()));

    EXPECT_EQ(picture(), before);
    EXPECT_EQ(occupants(), was);
    EXPECT_EQ(draws, 0u);
    EXPECT_EQ(falls().get_MechanicAnimations(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_EQ(shuffles().get_ShuffleCount(), 0);
    step(60);
    EXPECT_TRUE(restoreFrames.empty());
}

INSTANTIATE_TEST_SUITE_P(Boards, ShuffleRefusal,
                         ::testing::Values(RefusedCase{"RocketWithoutPairs",
                                                       // clang-format off
                                                       {"R  B  R",
                                                        "B  H  G"}},
                                           // clang-format on
                                           RefusedCase{"RocketBesidePairs", {"R  R  H"}},
                                           RefusedCase{"AllColoursDifferent",
                                                       // clang-format off
                                                       {"R  B  G",
                                                        "Y  P  O"}},
                                           // clang-format on
                                           RefusedCase{"TooFewCubes", {"R  .  B"}},
                                           RefusedCase{"ObstaclesKeepCubesApart",
                                                       // clang-format off
                                                       {"R  C  R",
                                                        "C  B  C",
                                                        "B  C  G"}},
                                           // clang-format on
                                           RefusedCase{"HolesKeepCubesApart",
                                                       // clang-format off
                                                       {"R  #  R",
                                                        "#  B  #",
                                                        "B  #  G"}},
                                           // clang-format on
                                           RefusedCase{"OnlyObstacles", {"C  C", "C  ."}},
                                           RefusedCase{"Empty", {".  .", ".  ."}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal answers at once however often it is asked: the caller never
// waits on a board that no arrangement can help.
TEST_F(ShuffleRefusal, AskingAgainStaysRefused) {
    // clang-format off
    shuffleBoard({"R  B  G",
                  "Y  P  O"});
    // clang-format on
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(ShuffleManager::TryShuffle(grid.get()));
    EXPECT_FALSE(ShuffleManager::TryShuffle(nullptr));
}

using ShuffleLifecycle = ShuffleFixture;

// A hint restore left over from a level that is gone reaches a destroyed
// manager or the next level's hints.
TEST_F(ShuffleLifecycle, PendingRestoreDiesWithTheLevel) {
    // clang-format off
    shuffleBoard({"R  B",
                  "G  R"});
    // clang-format on
    ASSERT_TRUE(ShuffleManager::TryShuffle(grid.get()));
    ShuffleManager::cleanUp();
    EXPECT_EQ(ShuffleManager::getIfExists(), nullptr);
    step(60);
    EXPECT_TRUE(restoreFrames.empty());

    ShuffleManager::getInstance().set_RestoreHints([this] { restoreFrames.push_back(frame()); });
    // clang-format off
    shuffleBoard({"R  B",
                  "G  R"});
    // clang-format on
    ASSERT_TRUE(ShuffleManager::TryShuffle(grid.get()));
    shuffles().SceneReloadedSetups();
    EXPECT_EQ(shuffles().get_ShuffleCount(), 0);
    step(60);
    EXPECT_TRUE(restoreFrames.empty());
}

// Without a level's scheduler node the delayed call would never run and
// hints would stay off for good.
TEST_F(ShuffleLifecycle, RestoresAtOnceWithoutASchedulerNode) {
    // clang-format off
    shuffleBoard({"R  B",
                  "G  R"});
    // clang-format on
    builder->get_Context().schedulerNode = nullptr;
    const int now = frame();
    ASSERT_TRUE(ShuffleManager::TryShuffle(grid.get()));
    ASSERT_EQ(restoreFrames.size(), 1u);
    EXPECT_EQ(restoreFrames.front(), now);
}

}  // namespace
}  // namespace shuffletest
