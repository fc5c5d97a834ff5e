#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/ActionFixture.h"

using namespace engine;
using actiontest::ActionFixture;
using actiontest::kFrame;

namespace {

class ActionTiming : public ActionFixture {};

// A long frame must run the whole sequence in one update: leftover time
// flows to each next child, every child lands on its exact end value and
// every call runs in order (a sequence that stalled one child per frame, or
// drifted, would break flows that wait for the last call).
TEST_F(ActionTiming, OneLongFrameRunsAWholeSequenceInOrder) {
    Ptr<Node> node = Node::create();
    std::vector<int> calls;
    std::vector<Vec2> seen;
    ActionList steps;
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0) {
            steps.push_back(MoveBy::create(0.1f, {7.3f, -1.1f}));
        } else {
            steps.push_back(MoveTo::create(0.1f, {10.f * i, 3.3f * i}));
        }
        steps.push_back(CallFunc::create([&, i] {
            calls.push_back(i);
            seen.push_back(node->getPosition());
        }));
    }
    node->runAction(Sequence::create(steps));

    stepActions(1.0f);

    ASSERT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(seen[1], Vec2(10.f, 3.3f));
    EXPECT_EQ(seen[2], Vec2(10.f + 7.3f, 3.3f - 1.1f));  // MoveBy starts where MoveTo ended
    EXPECT_EQ(seen[9], Vec2(90.f, 3.3f * 9));
    EXPECT_EQ(node->getPosition(), Vec2(90.f, 3.3f * 9));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

struct FrameCase {
    float duration;
    int frames;  // 60 fps frames until the trailing call runs
};

class DelayFrames : public ActionFixture, public ::testing::WithParamInterface<FrameCase> {};

// Guards off-by-one-frame timing: a delay of d seconds ends in the first
// frame whose summed delta reaches d, even when float sums fall a hair short.
TEST_P(DelayFrames, CallRunsInTheFrameTheDelayEnds) {
    Ptr<Node> node = Node::create();
    int frame = 0, calledAt = -1;
    node->runAction(
        Sequence::create(DelayTime::create(GetParam().duration), CallFunc::create([&] { calledAt = frame; })));
    for (frame = 1; frame <= 200 && calledAt < 0; ++frame) stepActions(kFrame);
    EXPECT_EQ(calledAt, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Durations, DelayFrames,
                         ::testing::Values(FrameCase{0.f, 1}, FrameCase{kFrame, 1}, FrameCase{0.1f, 6},
                                           FrameCase{0.5f, 30}, FrameCase{0.8f, 48}, FrameCase{1.f, 60},
                                           FrameCase{2.033f, 122}));

// To actions must read the node's value when they start, not when created:
// the 1.3 shake and bounce chains rely on it.
TEST_F(ActionTiming, ToActionsStartFromTheValueAtTheirStart) {
    Ptr<Node> node = Node::create();
    node->setPosition(10, 20);
    node->setScale(2.f);
    node->setRotation(30.f);
    node->setOpacity(100);
    node->setColor({0, 100, 200});
    auto toAll =
        Spawn::create(MoveTo::create(1.f, {110, 220}), ScaleTo::create(1.f, 1.f, 3.f), RotateTo::create(1.f, 50.f),
                      FadeTo::create(1.f, 200), TintTo::create(1.f, {100, 0, 200}));
    node->setPosition(0, 0);  // after creating, before running
    node->runAction(toAll);

    stepActions(0.5f);
    EXPECT_NEAR(node->getPositionX(), 55.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 110.f, 1e-4f);
    EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-5f);
    EXPECT_NEAR(node->getScaleY(), 2.5f, 1e-5f);
    EXPECT_NEAR(node->getRotation(), 40.f, 1e-4f);
    EXPECT_EQ(node->getOpacity(), 150);
    EXPECT_EQ(node->getColor(), (Color3{50, 50, 200}));

    stepActions(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(110, 220));
    EXPECT_EQ(node->getScaleX(), 1.f);
    EXPECT_EQ(node->getScaleY(), 3.f);
    EXPECT_EQ(node->getRotation(), 50.f);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_EQ(node->getColor(), (Color3{100, 0, 200}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// RotateTo must take the short way round yet land on the angle asked for.
TEST_F(ActionTiming, RotateToTurnsTheShortWayAndEndsOnTheAngle) {
    Ptr<Node> node = Node::create();
    node->setRotation(350.f);
    node->runAction(RotateTo::create(1.f, 10.f));
    stepActions(0.5f);
    EXPECT_NEAR(node->getRotation(), 360.f, 1e-4f);
    stepActions(0.5f);
    EXPECT_EQ(node->getRotation(), 10.f);
}

// A spawn lasts as long as its longest child; the short child ends exactly
// on its value at its own end and stays there.
TEST_F(ActionTiming, SpawnEndsWithItsLongestChild) {
    Ptr<Node> node = Node::create();
    node->runAction(Spawn::create(MoveBy::create(0.25f, {0.3f, 0}), FadeOut::create(0.5f)));
    stepActions(kFrame, 15);
    EXPECT_EQ(node->getPositionX(), 0.3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    stepActions(kFrame, 14);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    stepActions(kFrame);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPositionX(), 0.3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// Repeat must carry time across rounds: a frame that ends two and a half
// rounds leaves the node there, and a long frame finishes every round.
TEST_F(ActionTiming, RepeatCarriesLeftoverTimeAcrossRounds) {
    Ptr<Node> node = Node::create();
    int rounds = 0;
    node->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { ++rounds; })), 5));
    stepActions(0.25f);
    EXPECT_EQ(rounds, 2);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-4f);
    stepActions(1.0f);
    EXPECT_EQ(rounds, 5);
    EXPECT_EQ(node->getPositionX(), 50.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// RepeatForever never finishes; a zero-length round (a lone call) runs
// once per frame rather than looping without end inside one frame.
TEST_F(ActionTiming, RepeatForeverKeepsRunning) {
    Ptr<Node> node = Node::create();
    int calls = 0;
    node->runAction(RepeatForever::create(MoveBy::create(0.1f, {10, 0})));
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    stepActions(kFrame, 600);
    EXPECT_NEAR(node->getPositionX(), 1000.f, 0.05f);
    EXPECT_EQ(calls, 600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
}

// Guards E31: x linear and y back-in as two MoveBy on one node must both
// apply, and each axis must land exactly on start + delta.
TEST_F(ActionTiming, TwoMoveByWithDifferentEasesCompose) {
    Ptr<Node> node = Node::create();
    node->setPosition(10, 20);
    node->runAction(MoveBy::create(1.f, {300, 0}));
    node->runAction(EaseAction::create(Ease::BackIn, MoveBy::create(1.f, {0, 200})));
    stepActions(0.5f);
    EXPECT_NEAR(node->getPositionX(), 160.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 20.f + 200.f * applyEase(Ease::BackIn, 0.5f), 1e-3f);
    EXPECT_LT(node->getPositionY(), 20.f);  // back-in dips first
    stepActions(kFrame, 40);
    EXPECT_EQ(node->getPosition(), Vec2(310, 220));
}

// Two relative moves on the same axis add up, and a position set by game
// code while they run is kept rather than overwritten.
TEST_F(ActionTiming, RelativeMovesAddToOtherChanges) {
    Ptr<Node> node = Node::create();
    node->runAction(MoveBy::create(1.f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {50, 0}));
    node->runAction(RotateBy::create(1.f, 90.f));
    stepActions(0.25f);
    node->setPositionY(7.f);
    node->setRotation(node->getRotation() + 10.f);
    stepActions(0.25f, 3);
    EXPECT_NEAR(node->getPositionX(), 150.f, 1e-3f);
    EXPECT_EQ(node->getPositionY(), 7.f);
    EXPECT_NEAR(node->getRotation(), 100.f, 1e-3f);
}

// Zero-length actions finish on their first step; a negative or NaN frame
// delta must not move anything backwards.
TEST_F(ActionTiming, ZeroDurationAndBadDeltas) {
    Ptr<Node> node = Node::create();
    node->runAction(MoveTo::create(0.f, {5, 5}));
    Ptr<Node> other = Node::create();
    other->runAction(MoveBy::create(1.f, {100, 0}));
    stepActions(-1.f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_EQ(other->getPositionX(), 0.f);
    stepActions(std::nanf(""));
    EXPECT_EQ(other->getPositionX(), 0.f);
    stepActions(0.5f);
    EXPECT_NEAR(other->getPositionX(), 50.f, 1e-4f);
}

// The score bar tween: every value goes to the callback, the last one is
// exactly the target, and a zero-length tween still reports it once.
TEST_F(ActionTiming, ActionFloatReportsValuesAndEndsExactly) {
    Ptr<Node> node = Node::create();
    std::vector<float> values;
    node->runAction(ActionFloat::create(0.5f, 10.f, 20.f, [&](float v) { values.push_back(v); }));
    stepActions(0.1f, 6);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_NEAR(values[0], 12.f, 1e-4f);
    EXPECT_NEAR(values[3], 18.f, 1e-4f);
    EXPECT_EQ(values[4], 20.f);

    values.clear();
    node->runAction(ActionFloat::create(0.f, 40.f, 33.f, [&](float v) { values.push_back(v); }));
    stepActions(kFrame, 3);
    EXPECT_EQ(values, std::vector<float>{33.f});
}

// A custom timed move must copy and reverse like the stock ones: the copy
// replays the path, the reverse walks it back to exactly the start.
TEST_F(ActionTiming, CustomActionCopiesAndReverses) {
    auto arc = CustomAction::create(1.f, [](Node* n, float t) { n->setPosition(100.f * t, 200.f * t * (1.f - t)); });
    Ptr<Node> a = Node::create();
    Ptr<Node> b = Node::create();
    a->runAction(arc->copy());
    b->runAction(EaseAction::create(Ease::SineIn, arc->reverse()));
    stepActions(0.5f);
    EXPECT_NEAR(a->getPositionY(), 50.f, 1e-4f);
    stepActions(0.5f);
    EXPECT_EQ(a->getPosition(), Vec2(100.f, 0.f));
    EXPECT_EQ(b->getPosition(), Vec2(0.f, 0.f));
}

// Reversed composites undo the forward motion, by-actions exactly.
TEST_F(ActionTiming, ReversedSequenceReturnsToTheStart) {
    Ptr<Node> node = Node::create();
    auto there = Sequence::create(MoveBy::create(0.2f, {40, 0}),
                                  Spawn::create(MoveBy::create(0.3f, {0, 25}), ScaleBy::create(0.1f, 2.f)),
                                  FadeOut::create(0.1f), Hide::create());
    node->runAction(Sequence::create(there, there->reverse()));
    stepActions(0.55f);
    EXPECT_EQ(node->getPosition(), Vec2(40, 25));
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_LT(node->getOpacity(), 255);
    stepActions(0.65f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getScale(), 1.f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(node->isVisible());
}

// A targeted action animates the other node, inside this node's sequence,
// and the call after it waits for it.
TEST_F(ActionTiming, TargetedActionRunsOnTheOtherNode) {
    Ptr<Node> runner = Node::create();
    Ptr<Node> grown = Node::create();
    grown->setScale(0.f);
    bool ended = false;
    runner->runAction(
        Sequence::create(TargetedAction::create(grown, EaseAction::create(Ease::BackOut, ScaleTo::create(0.5f, 1.f))),
                         CallFunc::create([&] { ended = true; })));
    stepActions(0.25f);
    EXPECT_GT(grown->getScale(), 0.5f);
    EXPECT_EQ(runner->getScale(), 1.f);
    EXPECT_FALSE(ended);
    stepActions(0.25f);
    EXPECT_EQ(grown->getScale(), 1.f);
    EXPECT_TRUE(ended);
}

}  // namespace
