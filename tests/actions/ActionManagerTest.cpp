#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/ActionFixture.h"

using namespace engine;
using actiontest::ActionFixture;
using actiontest::kFrame;
using actiontest::TrackedNode;

namespace {

class ActionManagement : public ActionFixture {};

Ptr<FiniteTimeAction> tagged(Ptr<FiniteTimeAction> action, int tag) {
    action->setTag(tag);
    return action;
}

// Stopping by tag must stop that action only (the 10505 bounce, the 272
// score bar), and the first of several with one tag unless asked for all.
TEST_F(ActionManagement, StopByTagStopsOnlyThatAction) {
    Ptr<Node> node = Node::create();
    Ptr<Node> other = Node::create();
    node->runAction(tagged(MoveBy::create(1.f, {100, 0}), 10505));
    node->runAction(tagged(RotateBy::create(1.f, 90), 7));
    node->runAction(tagged(ScaleTo::create(1.f, 2.f), 7));
    other->runAction(tagged(MoveBy::create(1.f, {100, 0}), 10505));
    ASSERT_NE(node->getActionByTag(10505), nullptr);
    EXPECT_EQ(node->getActionByTag(10505)->getTag(), 10505);
    EXPECT_EQ(node->getActionByTag(99), nullptr);

    node->stopActionByTag(10505);
    EXPECT_EQ(node->getActionByTag(10505), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    node->runAction(tagged(FadeOut::create(1.f), 7));
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    stepActions(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_EQ(node->getRotation(), 0.f);
    EXPECT_NEAR(other->getPositionX(), 50.f, 1e-4f);
}

// stopAction with a pointer stops that action only, and only on its node.
TEST_F(ActionManagement, StopActionByPointerChecksTheNode) {
    Ptr<Node> node = Node::create();
    Ptr<Node> other = Node::create();
    Ptr<Action> move = MoveBy::create(1.f, {100, 0});
    EXPECT_EQ(node->runAction(move), move.get());
    other->stopAction(move.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    node->stopAction(move.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_EQ(move->getTarget(), nullptr);
}

// A call that stops its own sequence must end it at once: the rest of the
// sequence (here a move that would run in the same long frame) never runs.
TEST_F(ActionManagement, StopInsideOwnCallbackEndsTheSequenceAtOnce) {
    Ptr<Node> node = Node::create();
    int after = 0;
    node->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { node->stopAllActions(); }),
                                     MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { ++after; })));
    stepActions(1.f);
    stepActions(1.f);
    EXPECT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// A call that stops an action later in this frame's order keeps it from
// being stepped; one that starts an action makes it step from the next
// frame (never twice, never with a stale target).
TEST_F(ActionManagement, CallbacksMayStopAndStartOtherActions) {
    Ptr<Node> a = Node::create();
    Ptr<Node> b = Node::create();
    Ptr<Node> c = Node::create();
    a->runAction(CallFunc::create([&] {
        b->stopAllActions();
        c->runAction(MoveBy::create(0.1f, {10, 0}));
    }));
    b->runAction(MoveBy::create(0.1f, {10, 0}));
    stepActions(0.05f);
    EXPECT_EQ(b->getPositionX(), 0.f);
    EXPECT_EQ(c->getPositionX(), 0.f);
    stepActions(0.05f);
    EXPECT_NEAR(c->getPositionX(), 5.f, 1e-4f);
}

// A call may restart the very sequence that is running it; the old run
// must not go on touching the restarted state.
TEST_F(ActionManagement, CallbackMayRerunItsOwnSequence) {
    Ptr<Node> node = Node::create();
    int calls = 0;
    Ptr<Sequence> loop;
    loop = Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] {
                                if (++calls < 3) {
                                    node->stopAllActions();
                                    node->runAction(loop);
                                }
                            }),
                            MoveBy::create(0.1f, {1, 0}));
    node->runAction(loop);
    for (int i = 0; i < 10; ++i) stepActions(0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(node->getPositionX(), 31.f, 1e-4f);
}

// Running an action that already runs would drive it twice per frame.
TEST_F(ActionManagement, RunningARunningActionAgainIsIgnored) {
    Ptr<Node> node = Node::create();
    auto move = MoveBy::create(1.f, {100, 0});
    node->runAction(move);
    node->runAction(move);
    Node::create()->runAction(move);
    EXPECT_EQ(ActionManager::getInstance().getNumberOfRunningActions(), 1);
    stepActions(0.5f);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-4f);
    EXPECT_FALSE(logs.empty());
}

// A node removed without cleanup keeps running its actions and lives
// until they end; then nothing holds it and it is freed.
TEST_F(ActionManagement, RemovedNodeLivesUntilItsActionsEnd) {
    bool gone = false;
    Ptr<Node> parent = Node::create();
    {
        Ptr<Node> child = make<TrackedNode>(&gone);
        parent->addChild(child);
        child->runAction(MoveBy::create(0.5f, {50, 0}));
        child->removeFromParent(false);
    }
    EXPECT_FALSE(gone);
    stepActions(0.25f);
    EXPECT_FALSE(gone);
    stepActions(0.25f);
    EXPECT_TRUE(gone);
}

// Cleanup lets go of the node's actions and so of the node.
TEST_F(ActionManagement, CleanupDropsActionsAndTheNode) {
    bool gone = false;
    Ptr<Node> parent = Node::create();
    Node* child = nullptr;
    {
        Ptr<Node> held = make<TrackedNode>(&gone);
        child = held.get();
        parent->addChild(held);
        held->runAction(RepeatForever::create(RotateBy::create(1.f, 360)));
    }
    child->removeFromParent(true);
    EXPECT_TRUE(gone);
    EXPECT_EQ(ActionManager::getInstance().getNumberOfRunningActions(), 0);
    stepActions(kFrame);
}

// RemoveSelf inside a sequence: the node leaves its parent, its actions
// stop (the call after RemoveSelf does not run), and it is freed only once
// the update no longer uses it. Run under ASan this is the use-after-free
// guard.
TEST_F(ActionManagement, RemoveSelfFreesTheNodeOnlyWhenUnused) {
    bool gone = false;
    bool afterRemove = false;
    Ptr<Node> parent = Node::create();
    {
        Ptr<Node> child = make<TrackedNode>(&gone);
        parent->addChild(child);
        child->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                          CallFunc::create([&] { afterRemove = true; })));
        child->runAction(MoveBy::create(1.f, {100, 0}));
    }
    stepActions(0.2f);
    EXPECT_TRUE(parent->getChildren().empty());
    EXPECT_TRUE(gone);
    EXPECT_FALSE(afterRemove);
    EXPECT_EQ(ActionManager::getInstance().getNumberOfRunningActions(), 0);
}

// While game code still holds the node, RemoveSelf leaves a valid node.
TEST_F(ActionManagement, RemoveSelfKeepsAHeldNodeValid) {
    Ptr<Node> parent = Node::create();
    Ptr<Node> child = Node::create();
    parent->addChild(child);
    child->runAction(RemoveSelf::create());
    stepActions(kFrame);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    child->setPosition(1, 2);
    EXPECT_EQ(child->getPosition(), Vec2(1, 2));
}

// A reset inside an update (scene teardown from a call) must end that
// update cleanly.
TEST_F(ActionManagement, ResetInsideAnUpdateIsSafe) {
    Ptr<Node> a = Node::create();
    Ptr<Node> b = Node::create();
    a->runAction(CallFunc::create([] { ActionManager::getInstance().reset(); }));
    b->runAction(MoveBy::create(1.f, {100, 0}));
    stepActions(0.5f);
    EXPECT_EQ(b->getPositionX(), 0.f);
    EXPECT_EQ(ActionManager::getInstance().getNumberOfRunningActions(), 0);
}

}  // namespace
