// The bubble overlay: showing, popping, the shared once-per-frame sound.
#include "tests/board/BoardFixture.h"

namespace {

class CellBubble : public BoardFixture {};

// Two bubbles popped in one frame: the sound plays once (one shared frame
// for all cells) but the goal drops twice; the next frame plays again.
TEST_F(CellBubble, TwoPopsInOneFramePlayOneSoundAndCountTwice) {
    board({"R+b  B+b  G+b"});
    level->AddGoal(Goal("bubblegoal", 5));
    goalIcon(ItemType::Bubble, {100, 1200});
    cell(0, 0)->RemoveBubble();
    cell(1, 0)->RemoveBubble();
    EXPECT_EQ(played("sound/bubbleX.wav"), 1);
    EXPECT_EQ(level->get_Goals()[0].Count, 3);
    EXPECT_EQ(panel.goalFx[0], 2);
    EXPECT_EQ(panel.shownCounts[0], 3);
    step();
    cell(2, 0)->RemoveBubble();
    EXPECT_EQ(played("sound/bubbleX.wav"), 2);
    EXPECT_EQ(normalized({"R  B  G"}), picture());
}

// The 500 bonus belongs to the pop frame only.
TEST_F(CellBubble, BubbleScoreOnlyInThePopFrame) {
    board({"R+b  R"});
    EXPECT_EQ(cell(0, 0)->GetBubbleScoreIfPossible(), 0);
    cell(0, 0)->RemoveBubble();
    EXPECT_EQ(cell(0, 0)->GetBubbleScoreIfPossible(), 500);
    EXPECT_EQ(cell(1, 0)->GetBubbleScoreIfPossible(), 0);
    step();
    EXPECT_EQ(cell(0, 0)->GetBubbleScoreIfPossible(), 0);
}

// Popping a cell without a bubble must not touch the goal or the sound.
TEST_F(CellBubble, NoBubbleNoPop) {
    board({"R"});
    level->AddGoal(Goal("bubblegoal", 2));
    cell(0, 0)->RemoveBubble();
    EXPECT_EQ(level->get_Goals()[0].Count, 2);
    EXPECT_EQ(played("sound/bubbleX.wav"), 0);
}

// A reserved bubble counts as added at once but shows only when its flight
// lands; later bubbles draw over earlier ones.
TEST_F(CellBubble, ReservedBubbleAppearsOnLanding) {
    board({".  .+b"});
    EXPECT_EQ(BubbleController::getInstance().get_AddedBubbleCount(), 1);
    Cell* c = cell(0, 0);
    c->AddBubble(true);
    EXPECT_EQ(BubbleController::getInstance().get_AddedBubbleCount(), 2);
    EXPECT_FALSE(c->hasBubble);
    EXPECT_FALSE(c->bubbleSprite->isVisible());
    c->ApplyReservedBubble();
    EXPECT_TRUE(c->hasBubble);
    EXPECT_TRUE(c->bubbleSprite->isVisible());
    EXPECT_EQ(c->bubbleSprite->getPictureName(), "image/play/bubble.png");
    EXPECT_GT(c->bubbleSprite->getLocalZOrder(), cell(1, 0)->bubbleSprite->getLocalZOrder());
    EXPECT_NEAR(c->bubbleSprite->getScale(), 0.9f, 1e-5f);  // the animated appearance starts small
    step(18);
    EXPECT_NEAR(c->bubbleSprite->getScaleX(), 1.f, 1e-4f);
    EXPECT_NEAR(c->bubbleSprite->getScaleY(), 1.f, 1e-4f);
    c->ApplyReservedBubble();  // nothing reserved any more
    EXPECT_TRUE(c->hasBubble);
}

// All bubble animations share one tag: a shake replaces a running
// appearance instead of fighting it, and ends at scale 1.
TEST_F(CellBubble, ShakeReplacesTheRunningAnimation) {
    board({"."});
    Cell* c = cell(0, 0);
    c->AddBubble(true);
    c->ApplyReservedBubble();
    step(2);
    c->ShakeBubble();
    EXPECT_EQ(c->bubbleSprite->getNumberOfRunningActions(), 1);
    step(3);  // the first step ends squashed, keeping the area
    EXPECT_NEAR(c->bubbleSprite->getScaleX(), 1.f / 0.9f, 1e-3f);
    EXPECT_NEAR(c->bubbleSprite->getScaleY(), 0.9f, 1e-3f);
    step(20);
    EXPECT_NEAR(c->bubbleSprite->getScaleX(), 1.f, 1e-4f);
    EXPECT_NEAR(c->bubbleSprite->getScaleY(), 1.f, 1e-4f);
}

// Hiding keeps the bubble (an item covers it); removing ends it.
TEST_F(CellBubble, HideKeepsTheBubble) {
    board({".+b"});
    Cell* c = cell(0, 0);
    c->HideBubble();
    EXPECT_TRUE(c->hasBubble);
    EXPECT_FALSE(c->bubbleSprite->isVisible());
    c->RemoveBubble();
    EXPECT_FALSE(c->hasBubble);
    EXPECT_EQ(c->bubbleRemovedFrame, frame());
}

}  // namespace
