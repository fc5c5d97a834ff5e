#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "tests/actions/ActionFixture.h"

using namespace engine;
using actiontest::ActionFixture;
using actiontest::kFrame;
using actiontest::TrackedNode;

namespace {

class Scheduling : public ActionFixture {
protected:
    // A per-frame callback that appends its name to `order`.
    std::function<void(float)> note(std::string name) {
        return [this, name](float) { order.push_back(name); };
    }
    std::vector<std::string> order;
};

// The flow updater must run before the screen's "onframe" every frame
// because it was registered first, whatever nodes they live on; replacing
// a key keeps its place.
TEST_F(Scheduling, PerFrameCallbacksRunInRegistrationOrder) {
    Ptr<Node> flow = Node::create();
    Ptr<Node> screen = Node::create();
    flow->schedule(note("flow"), "cnxFlowManager_Updater");
    screen->schedule(note("onframe"), "onframe");
    flow->schedule(note("late"), "late");
    stepScheduler(kFrame, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"flow", "onframe", "late", "flow", "onframe", "late"}));

    order.clear();
    flow->schedule(note("flow2"), "cnxFlowManager_Updater");
    stepScheduler(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"flow2", "onframe", "late"}));
    EXPECT_EQ(Scheduler::getInstance().countCallbacks(), 3);
}

// Same key on another node is another callback.
TEST_F(Scheduling, KeysBelongToTheirNode) {
    Ptr<Node> a = Node::create();
    Ptr<Node> b = Node::create();
    a->schedule(note("a"), "update");
    b->schedule(note("b"), "update");
    EXPECT_TRUE(a->isScheduled("update"));
    a->unscheduleAllCallbacks();
    EXPECT_FALSE(a->isScheduled("update"));
    EXPECT_TRUE(b->isScheduled("update"));
    stepScheduler(kFrame);
    EXPECT_EQ(order, std::vector<std::string>{"b"});
}

// A callback removed during an update must not run later in that update;
// one added (or replaced) during an update first runs in the next one.
TEST_F(Scheduling, ChangesDuringAnUpdateTakeEffectSafely) {
    Ptr<Node> node = Node::create();
    node->schedule(
        [&](float) {
            order.push_back("first");
            node->unschedule("second");
            node->unschedule("first");  // removing itself while running
            node->schedule(note("added"), "added");
            node->schedule(note("third2"), "third");
        },
        "first");
    node->schedule(note("second"), "second");
    node->schedule(note("third"), "third");
    stepScheduler(kFrame);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    order.clear();
    stepScheduler(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"third2", "added"}));
}

// Delay 0 means "on the next scheduler tick": never inside the call that
// registers it, exactly once, and from inside an update not in that update.
TEST_F(Scheduling, OnceWithZeroDelayRunsOnTheNextTickOnly) {
    Ptr<Node> node = Node::create();
    int runs = 0;
    node->scheduleOnce([&](float) { ++runs; }, 0.f, "dieDelay");
    EXPECT_EQ(runs, 0);
    stepScheduler(kFrame);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(node->isScheduled("dieDelay"));
    stepScheduler(kFrame, 3);
    EXPECT_EQ(runs, 1);

    int inner = 0;
    node->scheduleOnce([&](float) { node->scheduleOnce([&](float) { ++inner; }, 0.f, "completeDlgDelay"); }, 0.f,
                       "outer");
    stepScheduler(kFrame);
    EXPECT_EQ(inner, 0);
    stepScheduler(kFrame);
    EXPECT_EQ(inner, 1);
}

// A once callback may register its own key again (a retry); the new one
// must survive the old one's removal.
TEST_F(Scheduling, OnceCallbackMayRescheduleItsOwnKey) {
    Ptr<Node> node = Node::create();
    int runs = 0;
    std::function<void(float)> again = [&](float) {
        if (++runs < 3) node->scheduleOnce(again, 0.f, "retry");
    };
    node->scheduleOnce(again, 0.f, "retry");
    stepScheduler(kFrame, 5);
    EXPECT_EQ(runs, 3);
}

// "restoreHints" after 0.8 s at 60 fps fires at frame 48, not 49.
TEST_F(Scheduling, OnceWithDelayFiresInTheFrameItIsDue) {
    Ptr<Node> node = Node::create();
    int firedAt = -1;
    int frame = 0;
    node->scheduleOnce([&](float) { firedAt = frame; }, 0.8f, "restoreHints");
    for (frame = 1; frame <= 100; ++frame) stepScheduler(kFrame);
    EXPECT_EQ(firedAt, 48);
}

// Interval callbacks carry the overshoot: 0.07 s frames against a 0.1 s
// interval give 7 calls in 0.7 s (5 if leftover were dropped), and a frame
// longer than the interval gives one call, not a burst.
TEST_F(Scheduling, IntervalCallbacksCarryLeftoverTime) {
    Ptr<Node> node = Node::create();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.1f, "countdown");
    stepScheduler(0.07f, 10);
    EXPECT_EQ(calls, 7);

    calls = 0;
    std::vector<float> args;
    node->schedule(
        [&](float dt) {
            ++calls;
            args.push_back(dt);
        },
        0.1f, "countdown");
    stepScheduler(0.35f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(args[0], 0.35f, 1e-6f);
    stepScheduler(0.f);
    EXPECT_EQ(calls, 1);  // the overshoot is less than one interval
}

// The flow updater takes a negative delta as 0; the scheduler hands none on.
TEST_F(Scheduling, NegativeDeltaIsPassedAsZero) {
    Ptr<Node> node = Node::create();
    float seen = -1.f;
    node->schedule([&](float dt) { seen = dt; }, "cnxFlowManager_Updater");
    stepScheduler(-0.5f);
    EXPECT_EQ(seen, 0.f);
}

// The scheduler holds its nodes: a node only the scheduler knows stays
// alive until unscheduled, then is freed (ASan checks the rest).
TEST_F(Scheduling, ScheduledNodeLivesUntilUnscheduled) {
    bool gone = false;
    Node* raw = nullptr;
    int runs = 0;
    {
        Ptr<Node> node = make<TrackedNode>(&gone);
        raw = node.get();
        node->schedule([&](float) { ++runs; }, "update");
    }
    stepScheduler(kFrame);
    EXPECT_FALSE(gone);
    EXPECT_EQ(runs, 1);
    raw->scheduleOnce([&](float) { raw->unscheduleAllCallbacks(); }, 0.f, "end");
    stepScheduler(kFrame);
    EXPECT_TRUE(gone);
    EXPECT_EQ(runs, 2);
}

}  // namespace
