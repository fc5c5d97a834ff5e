// Which item drops into which cell, frame by frame, and when nothing may.
#include "tests/turn/fall_fixture.h"

namespace {

class FallGravity : public FallFixture {};

struct GravityCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

class FallGravityBoards : public FallFixture, public ::testing::WithParamInterface<GravityCase> {};

// The board once everything has landed: straight down only, across cells
// that do not exist, never past or around an item that cannot fall.
TEST_P(FallGravityBoards, SettlesTo) {
    fallBoard(GetParam().before);
    startLevel();
    settle();
    EXPECT_EQ(fallPicture(), normalized(GetParam().after));
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FallGravityBoards,
    ::testing::Values(GravityCase{"StackOverHole", {"R", "B", "G", "Y", "P", "."}, {".", "R", "B", "G", "Y", "P"}},
                      GravityCase{
                          "AcrossMissingCells", {"R  B", "#  .", "#  G", ".  ."}, {".  .", "#  .", "#  B", "R  G"}},
                      // No sideways slide: the item above a fixed one stays put, and so
                      // does the hole below it.
                      GravityCase{"FixedItemHoldsItsColumn", {"R  B", "X  G", ".  ."}, {"R  .", "X  B", ".  G"}},
                      GravityCase{"SpecialItemsFallToo", {"S", ".", "R", "."}, {".", ".", "S", "R"}}),
    [](const ::testing::TestParamInfo<GravityCase>& info) { return std::string(info.param.name); });

// A stack over a hole moves one cell in the frame, all of it at once; the
// sprites stay where they were until the frame after the next.
TEST_F(FallGravity, StackMovesTogetherSpritesFollowLater) {
    fallBoard({"R", "B", "G", "Y", "P", "."});
    std::vector<Item*> stack;
    for (int y = 1; y <= 5; ++y) stack.push_back(item(0, y));
    startLevel();

    step();
    for (int y = 0; y <= 4; ++y) EXPECT_EQ(item(0, y), stack[static_cast<size_t>(y)]) << "row " << y;
    EXPECT_FALSE(cell(0, 5)->get_HasItem());
    EXPECT_EQ(falls().get_FallingCount(), 5);
    for (Item* it : stack) EXPECT_TRUE(it->falling);

    step();  // starting: the target is taken, nothing moves yet
    for (int y = 0; y <= 4; ++y) {
        EXPECT_EQ(stack[static_cast<size_t>(y)]->GetDisplayNode()->getPositionY(), (y + 1) * 100.f);
    }
    step();
    for (int y = 0; y <= 4; ++y) {
        EXPECT_LT(stack[static_cast<size_t>(y)]->GetDisplayNode()->getPositionY(), (y + 1) * 100.f);
    }
}

// After a level is set up nothing falls until the first removal (or a
// booster) starts the fall manager.
TEST_F(FallGravity, NothingFallsBeforeStartRunning) {
    fallBoard({"R", "."});
    startLevel(false);
    step(20);
    EXPECT_EQ(fallPicture(), normalized({"R", "."}));
    EXPECT_EQ(falls().get_FallingCount(), 0);

    removeItem(0, 1);  // a removal starts the falls
    EXPECT_TRUE(falls().IsRunning());
}

// While a waiting-fall blocker is raised no item changes cell, nothing is
// refilled and a falling sprite stops in mid-air; it resumes when the last
// blocker goes. Blockers alone are no active animation.
TEST_F(FallGravity, BlockerFreezesEverything) {
    fallBoard({".", "R", ".", "."});
    groups({{{kBlue}}});
    refillTops({1});
    Item* red = item(0, 2);
    startLevel();
    step(6);  // the red cube is in row 0 and its sprite on its way there
    ASSERT_EQ(item(0, 0), red);
    const float frozenY = red->GetDisplayNode()->getPositionY();
    ASSERT_LT(frozenY, 200.f);

    falls().IncreaseWaitingFallBlocker();
    falls().IncreaseWaitingFallBlocker();
    const std::vector<std::string> held = fallPicture();
    step(30);
    EXPECT_EQ(fallPicture(), held);
    EXPECT_EQ(red->GetDisplayNode()->getPositionY(), frozenY);
    EXPECT_TRUE(falls().AreThereFallingItems());

    falls().DecreaseWaitingFallBlocker();
    step(10);
    EXPECT_EQ(red->GetDisplayNode()->getPositionY(), frozenY);  // one blocker still up
    falls().DecreaseWaitingFallBlocker();
    settle();
    EXPECT_EQ(fallPicture(), normalized({"B", "B", "B", "R"}));
    expectAtRest();

    falls().IncreaseWaitingFallBlocker();
    EXPECT_FALSE(falls().AreThereActiveAnimations());
    falls().DecreaseWaitingFallBlocker();
}

// A cell that rejects falls stays empty, and so does the column above its
// hole until the rejection is accepted.
TEST_F(FallGravity, RejectingCellTakesNothing) {
    fallBoard({"R", "."});
    cell(0, 0)->RejectsFallInside();
    startLevel();
    step(10);
    EXPECT_EQ(fallPicture(), normalized({"R", "."}));
    cell(0, 0)->AcceptsFallInside();
    settle();
    EXPECT_EQ(fallPicture(), normalized({".", "R"}));
}

// Over-lowering the clamped counters leaves them at 0 and a later raise
// still counts from there (check builds stop instead: counter_checks).
TEST_F(FallGravity, ClampedCountersAbsorbOverLowering) {
#ifndef PLIMBO_CHECKS
    falls().RemoveOneFall();
    falls().DecreaseWaitingFallBlocker();
#endif
    EXPECT_EQ(falls().get_FallingCount(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    falls().AddOneFall();
    EXPECT_TRUE(falls().AreThereFallingItems());
    falls().RemoveOneFall();
    falls().IncreaseMechanicAnimation();
    EXPECT_TRUE(falls().AreThereMechanicAnimations());
    EXPECT_TRUE(falls().AreThereActiveAnimations());
    falls().DecreaseMechanicAnimation();
    falls().IncreaseStatAnimation();
    EXPECT_TRUE(falls().AreThereActiveAnimations());
    falls().DecreaseStatAnimation();
    EXPECT_FALSE(falls().AreThereActiveAnimations());
}

// The setup lists follow the walk order and pick up only refill cells; a
// new level's setup zeroes the counters and stops the falls.
TEST_F(FallGravity, SetupListsCellsInWalkOrder) {
    fallBoard({"R  #", "R  R", "R  ."});
    groups({{{kRed}}});
    refillTops({1});
    falls().IncreaseMechanicAnimation();
    falls().StartRunning();
    startLevel(false);
    EXPECT_FALSE(falls().IsRunning());
    EXPECT_EQ(falls().get_MechanicAnimations(), 0);
    EXPECT_EQ(falls().get_Level(), level.get());
    const std::vector<Cell*> expectedExisting = {cell(0, 0), cell(0, 1), cell(0, 2), cell(1, 0), cell(1, 1)};
    EXPECT_EQ(falls().get_ExistingCells(), expectedExisting);
    const std::vector<Cell*> expectedRefill = {cell(0, 2), cell(1, 1)};
    EXPECT_EQ(falls().get_RefillCells(), expectedRefill);
    EXPECT_FALSE(FallManager::IsExistingCell(nullptr));
    EXPECT_FALSE(FallManager::IsExistingCell(cell(1, 2)));
    EXPECT_TRUE(FallManager::IsExistingCell(cell(1, 1)));
}

}  // namespace
