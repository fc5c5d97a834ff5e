#include "tests/level/builder_fixture.h"

using namespace buildertest;

namespace {

class BuilderPlay : public BuilderFixture {};

// A group tap on a built level: one move, exactly its cells cleared, the
// goal lowered, and in the following frames the board refills from its
// groups until it is full and quiet again with every counter at rest.
TEST_F(BuilderPlay, GroupTapClearsRefillsAndReturnsToRest) {
    ASSERT_TRUE(builder->build(1, 21));
    runFrames();
    const Rows before = picture();
    grid()->UserPerfomedTouchOnCell(cell(3, 0));  // "R R" at the bottom right
    EXPECT_EQ(level()->movesUsed, 1);
    Rows expected = before;
    expected.back() = "B  B  Y  .  .";
    EXPECT_EQ(picture(), expected);
    EXPECT_EQ(level()->get_Goals()[0].Count, 8);
    EXPECT_EQ(ScoreManager::getInstance().get_CurrentScore(), 20);
    EXPECT_EQ(played("sound/blockExplode.wav"), 1);

    ASSERT_TRUE(settle());
    for (Cell* c : grid()->WalkOnExistings()) EXPECT_TRUE(c->get_HasItem()) << c->ToString();
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
    FallManager& falls = FallManager::getInstance();
    EXPECT_EQ(falls.get_FallingCount(), 0);
    EXPECT_EQ(falls.get_MechanicAnimations(), 0);
    EXPECT_EQ(falls.get_StatAnimations(), 0);
    EXPECT_EQ(falls.get_WaitingFallBlockers(), 0);
    EXPECT_TRUE(conex::cnxFlowManager::isIdle());
    EXPECT_TRUE(grid()->CheckInvariants().empty());
    EXPECT_FALSE(TapListener::IsTapRefused());
}

// The last allowed move blocks taps until extra moves are granted.
TEST_F(BuilderPlay, LastMoveBlocksTaps) {
    LevelText text;
    text.moves = 1;
    text.rows = {"2 2 3", "3 1 1"};
    ASSERT_TRUE(build(text));
    grid()->UserPerfomedTouchOnCell(cell(0, 1));
    EXPECT_TRUE(TapListener::IsTapRefused());
    engine::Touch touch;
    touch.location = boardNode->convertToWorldSpace({200.f, 0.f});
    EXPECT_EQ(TapListener::GetTouchedCell(touch), nullptr);
    level()->ContinueLevel();
    EXPECT_EQ(TapListener::GetTouchedCell(touch), cell(2, 0));
}

}  // namespace
