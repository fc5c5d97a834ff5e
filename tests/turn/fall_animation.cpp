// One item's fall: phases, speed, landing, and who owns the animation.
#include "tests/turn/fall_fixture.h"

namespace {

class FallAnimationTest : public FallFixture {};

constexpr float kDt = 1.f / 60.f;

// The phases frame by frame and the first frame of movement: 600 × dt +
// 40 × dt² down, the speed 4000 × dt higher afterwards.
TEST_F(FallAnimationTest, PhasesAndFirstFrameOfMovement) {
    fallBoard({"R", "."});
    Item* red = item(0, 1);
    engine::Node* node = red->GetDisplayNode();
    startLevel();

    step();  // the move, and queued -> starting in the same frame
    FallAnimation* fall = red->get_FallAnimation();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->get_Phase(), FallPhase::Starting);
    EXPECT_TRUE(fall->IsFalling());
    EXPECT_EQ(node->getPositionY(), 100.f);
    step();
    EXPECT_EQ(fall->get_Phase(), FallPhase::Falling);
    EXPECT_EQ(node->getPositionY(), 100.f);
    EXPECT_EQ(fall->get_Target().y, 0.f);
    step();
    EXPECT_NEAR(node->getPositionY(), 100.f - (600.f * kDt + 40.f * kDt * kDt), 1e-3f);
    EXPECT_NEAR(fall->get_Speed(), 600.f + 4000.f * kDt, 1e-3f);
    EXPECT_EQ(node->getPositionX(), 0.f);

    settle();
    EXPECT_EQ(fall->get_Phase(), FallPhase::Landed);
    EXPECT_FALSE(fall->IsFalling());
    EXPECT_EQ(fall->get_Speed(), 0.f);
    EXPECT_EQ(node->getPositionY(), 0.f);
    expectAtRest();
}

// The speed stops at 3000 after 0.6 s of falling and stays there.
TEST_F(FallAnimationTest, SpeedCapsAt3000) {
    fallBoard({"R", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."});
    Item* red = item(0, 15);
    startLevel();
    step(2);  // moved and started
    FallAnimation* fall = red->get_FallAnimation();
    float previous = fall->get_Speed();
    int framesToCap = 0;
    while (!fall->get_AtMaxSpeed() && fall->get_Active()) {
        step();
        ++framesToCap;
        EXPECT_GE(fall->get_Speed(), previous);
        previous = fall->get_Speed();
    }
    EXPECT_NEAR(framesToCap * kDt, 0.6f, 1.5f * kDt);
    EXPECT_EQ(fall->get_Speed(), 3000.f);
    step(3);
    EXPECT_EQ(fall->get_Speed(), 3000.f);
}

// A column that keeps dropping lands once, at its final cell: cells added
// to a running fall lengthen the path without a restart.
TEST_F(FallAnimationTest, LongFallLandsOnce) {
    fallBoard({"S", ".", ".", ".", "."});
    auto* special = static_cast<TestItem*>(item(0, 4));
    CountingFallListener* told = special->ListenToFalls();
    startLevel();
    settle();
    EXPECT_EQ(item(0, 0), special);
    EXPECT_EQ(told->starts, 1);
    EXPECT_EQ(told->ends, 1);
    EXPECT_GT(told->lastSpeed, 600.f);
    expectAtRest();
}

// A landing that removes another falling item (earlier in the list) must
// not make the pass skip the animation after it: all three land together.
TEST_F(FallAnimationTest, RemovalDuringThePassSkipsNoAnimation) {
    fallBoard({"S  S  S", ".  .  ."});
    auto* left = static_cast<TestItem*>(item(0, 1));
    auto* middle = static_cast<TestItem*>(item(1, 1));
    auto* right = static_cast<TestItem*>(item(2, 1));
    engine::Ptr<Item> keepLeft(left);
    middle->onLanded = [this] {
        if (cell(0, 0)->get_HasItem()) removeItem(0, 0);
    };
    startLevel();
    step();
    while (middle->get_FallAnimation()->get_Active()) step();
    EXPECT_FALSE(right->get_FallAnimation()->get_Active());
    EXPECT_EQ(left->get_FallAnimation(), nullptr);
    EXPECT_EQ(falls().get_FallAnimations().size(), 2u);
    EXPECT_EQ(falls().get_FallingCount(), 0);
}

// Removing an item mid-fall lands it at once, lowers the falling count
// and drops the animation from the list.
TEST_F(FallAnimationTest, RemovalMidFallBalancesTheCount) {
    fallBoard({"R  B", ".  ."});
    startLevel();
    step(4);
    ASSERT_EQ(falls().get_FallingCount(), 2);
    removeItem(0, 0);
    EXPECT_EQ(falls().get_FallingCount(), 1);
    EXPECT_EQ(falls().get_FallAnimations().size(), 1u);
    settle();
    expectAtRest();
}

// Cancel lands an active fall on its current target at once; CleanMe only
// stops counting it.
TEST_F(FallAnimationTest, CancelAndCleanMe) {
    fallBoard({"S  S", ".  ."});
    auto* left = static_cast<TestItem*>(item(0, 1));
    CountingFallListener* told = left->ListenToFalls();
    Item* right = item(1, 1);
    startLevel();
    step(3);
    left->get_FallAnimation()->Cancel();
    EXPECT_EQ(told->ends, 1);
    EXPECT_EQ(left->GetDisplayNode()->getPositionY(), 0.f);
    EXPECT_FALSE(left->falling);
    left->get_FallAnimation()->Cancel();  // landed: nothing more
    EXPECT_EQ(told->ends, 1);

    right->get_FallAnimation()->CleanMe();
    EXPECT_EQ(falls().get_FallingCount(), 0);
    EXPECT_FALSE(right->get_FallAnimation()->get_Active());
}

// A new fall interrupts a running bounce.
TEST_F(FallAnimationTest, NewFallStopsTheBounce) {
    fallBoard({"R", ".", "."});
    Item* red = item(0, 2);
    engine::Node* node = red->GetDisplayNode();
    cell(0, 0)->RejectsFallInside();
    startLevel();
    while (!red->get_FallAnimation() || red->get_FallAnimation()->get_Active()) step();
    ASSERT_NE(node->getActionByTag(BounceOnFall::kBounceTag), nullptr);
    cell(0, 0)->AcceptsFallInside();
    step(2);  // moved, then started
    EXPECT_EQ(node->getActionByTag(BounceOnFall::kBounceTag), nullptr);
    settle();
    expectAtRest();
}

// Tear-down forgets the animations the items still own: destroying the
// items afterwards frees nothing twice and never touches the next level's
// fall manager.
TEST_F(FallAnimationTest, TearDownLeavesTheNextLevelAlone) {
    fallBoard({"R", "."});
    startLevel();
    step(3);
    ASSERT_EQ(falls().get_FallingCount(), 1);
    FallManager::cleanUp();
    FallManager& next = FallManager::getInstance();
    next.AddOneFall();
    grid.reset();
    level->set_Grid(nullptr);
    EXPECT_EQ(next.get_FallingCount(), 1);
    EXPECT_TRUE(next.get_FallAnimations().empty());
    next.RemoveOneFall();
}

}  // namespace
