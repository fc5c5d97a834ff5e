// Wrong-move shake, the once-per-frame hit guard, shuffle moves.
#include "tests/board/BoardFixture.h"

#include "game/board/FallAnimation.h"

namespace {

class ItemAnimations : public BoardFixture {};

// The shake: rotate 15, -15, 0, 15, -15, 0 while squeezing to 0.93, with the
// wrong-click sound.
TEST_F(ItemAnimations, WrongMoveShakesAndSounds) {
    board({"R"});
    engine::Node* node = item(0, 0)->GetDisplayNode();
    item(0, 0)->PlayWrongMove();
    EXPECT_EQ(played("sound/wrongClick.wav"), 1);
    step(2);  // 0.033 s of the first 0.035 s step
    EXPECT_GT(node->getRotation(), 10.f);
    EXPECT_LT(node->getScale(), 0.95f);
    step(4);  // 0.1 s: half way back from -15
    EXPECT_LT(node->getRotation(), 0.f);
    step(20);
    EXPECT_NEAR(node->getRotation(), 0.f, 1e-3f);
    EXPECT_NEAR(node->getScale(), 1.f, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// A second wrong move during a shake restarts it rather than stacking two.
TEST_F(ItemAnimations, WrongMoveDuringShakeRestarts) {
    board({"R"});
    engine::Node* node = item(0, 0)->GetDisplayNode();
    item(0, 0)->PlayWrongMove();
    step(5);
    item(0, 0)->PlayWrongMove();
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    EXPECT_EQ(node->getRotation(), 0.f);
    EXPECT_EQ(played("sound/wrongClick.wav"), 2);
}

// A fall that starts during a shake stops it and puts rotation and scale
// back, or the cube would fall tilted and shrunk.
TEST_F(ItemAnimations, FallStopsTheShakeAndRestores) {
    // clang-format off
    board({".",
           "R"});
    // clang-format on
    Item* red = item(0, 0);
    engine::Node* node = red->GetDisplayNode();
    red->PlayWrongMove();
    step(3);
    ASSERT_NE(node->getRotation(), 0.f);
    red->AppendFallAnimation(cell(0, 0));
    EXPECT_EQ(node->getRotation(), 0.f);
    EXPECT_EQ(node->getScale(), 1.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    ASSERT_NE(red->get_FallAnimation(), nullptr);
    EXPECT_EQ(falls().get_FallingCount(), 1);
}

// Removing a falling item lands it at once and takes its fall off the
// manager's list, so the falling count comes back to 0.
TEST_F(ItemAnimations, RemovalEndsAFallAndUnregisters) {
    // clang-format off
    board({".",
           "R"});
    // clang-format on
    engine::Ptr<Item> red(item(0, 0));
    red->falling = true;
    red->AppendFallAnimation(cell(0, 0));
    ASSERT_EQ(falls().get_FallAnimations().size(), 1u);
    red->RemoveSelf();
    EXPECT_EQ(red->get_FallAnimation(), nullptr);
    EXPECT_TRUE(falls().get_FallAnimations().empty());
    EXPECT_EQ(falls().get_FallingCount(), 0);
    EXPECT_FALSE(red->falling);
    EXPECT_TRUE(falls().IsRunning());
}

// Tear-down of the fall manager before the items must not free their
// animations twice: the items own them.
TEST_F(ItemAnimations, FallManagerTearDownLeavesAnimationsToTheirItems) {
    // clang-format off
    board({".",
           "R"});
    // clang-format on
    item(0, 0)->AppendFallAnimation(cell(0, 0));
    FallManager::cleanUp();
    grid.reset();  // destroys the cube and its animation
    level->set_Grid(nullptr);
    SUCCEED();
}

// Two explosions reaching one item in one frame: only the first hits; a
// blaster hit bypasses the guard.
TEST_F(ItemAnimations, OneHitPerFrame) {
    board({"R  B"});
    Item* red = item(0, 0);
    EXPECT_TRUE(red->TryExplode());
    EXPECT_FALSE(red->TryExplode());
    step();
    EXPECT_TRUE(red->TryExplode());

    Item* blue = item(1, 0);
    EXPECT_TRUE(blue->TryExplode());
    EXPECT_FALSE(grid->ExplodeCell(cell(1, 0), nullptr));  // already hit in this frame
    EXPECT_TRUE(cell(1, 0)->get_HasItem());
    EXPECT_TRUE(blue->ExplodeByBlasterItem());
    EXPECT_FALSE(cell(1, 0)->get_HasItem());
}

// A shuffle move changes the cell at once, holds the board for 1.3 s and
// changes the drawing order half a second in.
TEST_F(ItemAnimations, ShuffleMoveHoldsTheBoardWhileMoving) {
    // clang-format off
    board({".",
           ".",
           "R"});
    // clang-format on
    Item* red = item(0, 0);
    engine::Node* node = red->GetDisplayNode();
    red->DoShuffleAnimation(cell(0, 2));
    EXPECT_EQ(cell(0, 2)->get_CurrentItem(), red);
    EXPECT_EQ(cell(0, 0)->get_CurrentItem(), nullptr);
    EXPECT_EQ(falls().get_MechanicAnimations(), 1);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 1);
    EXPECT_EQ(node->getLocalZOrder(), 10);
    step(30);
    EXPECT_EQ(node->getLocalZOrder(), 12);
    step(47);  // 1.283 s
    EXPECT_EQ(falls().get_MechanicAnimations(), 1);
    step(1);
    EXPECT_EQ(falls().get_MechanicAnimations(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_NEAR(node->getPositionY(), 200.f, 1e-3f);
}

}  // namespace
