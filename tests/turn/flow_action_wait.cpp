#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/turn/flow_fixture.h"

using conex::cnxFlow;
using conex::cnxFlowManager;
using flowtest::FlowFixture;
using flowtest::kFrame;
using flowtest::TrackedNode;

namespace {

class FlowActionWait : public FlowFixture {
protected:
    engine::Ptr<engine::FiniteTimeAction> moveRight(float seconds) {
        return engine::MoveBy::create(seconds, {100.f, 0.f});
    }
};

struct WaitCase {
    float seconds;
    float dt;
    int frame;  // frame in which the step after the wait runs
};

// Flows run before actions in a frame: the action's trailing call runs in
// the action update, and the wait ends in the next flow update, with the
// action at its end value.
TEST_F(FlowActionWait, EndsInTheUpdateAfterTheTrailingCall) {
    const std::vector<WaitCase> cases = {
        {0.1f, kFrame, 7}, {0.5f, kFrame, 31}, {0.f, kFrame, 2}, {0.1f, 1.f, 2}, {0.6f, 0.25f, 4},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.seconds) + " dt " + std::to_string(c.dt));
        restart();
        engine::Ptr<engine::Node> node = engine::Node::create();
        float xWhenDone = -1;
        cnxFlow* flow = cnxFlowManager::createFlow();
        flow->once(mark("start"))->waitForMorvoAction(node, moveRight(c.seconds))->once([&] {
            mark("after")();
            xWhenDone = node->getPositionX();
        });
        EXPECT_EQ(runUntil("after", c.dt, 200), c.frame);
        EXPECT_EQ(frameOf("start"), 1);
        EXPECT_FLOAT_EQ(xWhenDone, 100.f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

// The flow holds the action and the node from the call until the step that
// starts the action runs, so the caller can hand over its only reference;
// afterwards the wait lets both go.
TEST_F(FlowActionWait, HoldsTheActionAndNodeUntilItRuns) {
    bool nodeGone = false;
    {
        engine::Ptr<engine::Node> node = engine::make<TrackedNode>(&nodeGone);
        cnxFlowManager::createFlow()->delay(0.5f)->waitForMorvoAction(node, moveRight(0.2f))->once(mark("after"));
    }
    frames(29);
    EXPECT_FALSE(nodeGone);
    // Started in frame 30 after the 0.5 s delay, the 0.2 s move ends in 41.
    EXPECT_EQ(runUntil("after", kFrame, 100), 42);
    EXPECT_TRUE(nodeGone);
}

// An action stopped before its end (its node cleaned up by another effect)
// never runs its trailing call; the flow goes on rather than waiting
// forever with whatever board counters it raised.
TEST_F(FlowActionWait, StoppedActionEndsTheWait) {
    engine::Ptr<engine::Node> node = engine::Node::create();
    cnxFlowManager::createFlow()->waitForMorvoAction(node, moveRight(1.f))->once(mark("after"));
    frames(10);
    EXPECT_EQ(frameOf("after"), -1);
    node->cleanup();
    frame();
    EXPECT_EQ(frameOf("after"), 11);
    EXPECT_LT(node->getPositionX(), 100.f);
}

// No node or no action: nothing to wait for, so no hang.
TEST_F(FlowActionWait, MissingNodeOrActionDoesNotWait) {
    engine::Ptr<engine::Node> node = engine::Node::create();
    cnxFlowManager::createFlow()
        ->waitForMorvoAction(nullptr, moveRight(1.f))
        ->waitForMorvoAction(node, nullptr)
        ->once(mark("after"));
    frame();
    EXPECT_EQ(frameOf("after"), 1);
}

// A flow dropped while its action still plays (cancelled, or reset at level
// end while the node lives on) must not be written by the trailing call that
// comes later: the new flow below usually takes the freed flow's memory.
TEST_F(FlowActionWait, TrailingCallAfterTheFlowIsGoneTouchesNothing) {
    for (bool byReset : {false, true}) {
        SCOPED_TRACE(byReset ? "reset" : "cancel");
        restart();
        engine::Ptr<engine::Node> node = engine::Node::create();
        cnxFlow* flow = cnxFlowManager::createFlow();
        flow->waitForMorvoAction(node, moveRight(0.2f))->once(mark("never"));
        frames(3);
        if (byReset) {
            cnxFlowManager::reset();
        } else {
            flow->cancelFlow();
            frame();  // removes the cancelled flow
        }
        EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
        cnxFlow* next = cnxFlowManager::createFlow();
        next->frameCounter = 5;
        next->waitWhile([] { return true; });
        frames(20);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0) << "the action played to its end";
        EXPECT_EQ(next->frameCounter, 5);
        EXPECT_EQ(frameOf("never"), -1);
    }
}

}  // namespace
