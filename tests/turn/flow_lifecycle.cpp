#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/turn/flow_fixture.h"

using conex::cnxFlow;
using conex::cnxFlowManager;
using flowtest::FlowFixture;
using flowtest::kFrame;
using flowtest::TrackedNode;

namespace {

class FlowLifecycle : public FlowFixture {};

// Flows take their turns in creation order, each running as far as it can
// before the next one starts; a flow that waits does not hold up the others.
TEST_F(FlowLifecycle, FlowsRunInCreationOrderWithinAnUpdate) {
    cnxFlowManager::createFlow()->once(mark("1a"))->waitOneFrame()->once(mark("1b"));
    cnxFlowManager::createFlow()->once(mark("2a"))->once(mark("2b"))->delay(kFrame)->once(mark("2c"));
    cnxFlowManager::createFlow()->once(mark("3a"));
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"1a@1", "2a@1", "2b@1", "2c@1", "3a@1", "1b@2"}));
}

// The creator fills a flow and returns before it runs; nothing runs until
// the next update (a flow that started inside createFlow would run before
// its later steps were added).
TEST_F(FlowLifecycle, NewFlowWaitsForTheNextUpdate) {
    cnxFlow* flow = cnxFlowManager::createFlow();
    flow->once(mark("A"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(flow->stepCount(), 1u);
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"A@1"});
}

// A flow created by a step lies behind every older flow and still runs in
// the same pass, after the flows that were already there.
TEST_F(FlowLifecycle, FlowCreatedInsideAStepRunsInTheSamePass) {
    cnxFlowManager::createFlow()->once([this] {
        mark("outer")();
        cnxFlowManager::createFlow()->once(mark("inner"))->waitOneFrame()->once(mark("inner2"));
    });
    cnxFlowManager::createFlow()->once(mark("older"));
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"outer@1", "older@1", "inner@1", "inner2@2"}));
}

// Finished flows leave the queue at the first update that finds them empty,
// so the queue does not grow over a level; an empty flow does nothing.
TEST_F(FlowLifecycle, EmptyFlowsAreRemovedByTheNextUpdate) {
    cnxFlowManager::createFlow();
    cnxFlowManager::createFlow()->once(mark("A"));
    cnxFlowManager::createFlow()->waitOneFrame();
    EXPECT_EQ(cnxFlowManager::flowCount(), 3u);
    EXPECT_FALSE(cnxFlowManager::isIdle());
    frame();
    EXPECT_EQ(cnxFlowManager::flowCount(), 2u);  // A's flow is empty but still listed
    frame();
    EXPECT_EQ(cnxFlowManager::flowCount(), 1u);  // the one-frame wait ended this frame
    EXPECT_TRUE(cnxFlowManager::isIdle());
    frame();
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
    EXPECT_EQ(events, std::vector<std::string>{"A@1"});
}

// A step that cancels its own flow finishes its own code (its captures must
// still be alive after cancelFlow), and no later step of that flow runs.
TEST_F(FlowLifecycle, StepCancellingItsOwnFlow) {
    cnxFlow* flow = cnxFlowManager::createFlow();
    auto note = std::make_shared<std::string>("after cancel");
    flow->once(mark("A"))
        ->once([this, flow, note] {
            flow->cancelFlow();
            events.push_back(*note);  // reads a capture after cancelling
        })
        ->once(mark("never"))
        ->delay(0.f)
        ->once(mark("never2"));
    cnxFlowManager::createFlow()->once(mark("other"));
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"A@1", "after cancel", "other@1"}));
    EXPECT_EQ(note.use_count(), 1) << "the cancelled step is released once it returns";
    EXPECT_EQ(cnxFlowManager::flowCount(), 2u);
    frame();
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
    EXPECT_EQ(frameOf("never"), -1);
}

// A waiting predicate may cancel its flow and answer true; the flow must not
// put the predicate back into its emptied queue.
TEST_F(FlowLifecycle, PredicateCancellingItsFlow) {
    cnxFlow* flow = cnxFlowManager::createFlow();
    int asked = 0;
    flow->waitWhile([&, flow] {
            ++asked;
            if (asked == 2) flow->cancelFlow();
            return true;
        })
        ->once(mark("never"));
    frames(4);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
    EXPECT_EQ(frameOf("never"), -1);
}

// One flow cancelling another later in the queue: the later one runs no
// step in that pass.
TEST_F(FlowLifecycle, CancellingAnotherFlow) {
    cnxFlow* victim = nullptr;
    cnxFlowManager::createFlow()->once([&] { victim->cancelFlow(); });
    victim = cnxFlowManager::createFlow();
    victim->once(mark("never"));
    frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
}

// reset drops every pending step unrun and frees what the steps captured at
// once (a flow left over from the last level would otherwise keep its
// board objects alive, or run into the next level).
TEST_F(FlowLifecycle, ResetDropsFlowsAndTheirCaptures) {
    bool gone = false;
    {
        engine::Ptr<engine::Node> item = engine::make<TrackedNode>(&gone);
        cnxFlowManager::createFlow()->delay(1.f)->once([this, item] { mark("late")(); });
    }
    frames(3);
    EXPECT_FALSE(gone);
    cnxFlowManager::reset();
    EXPECT_TRUE(gone);
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
    frames(100);
    EXPECT_EQ(frameOf("late"), -1);
}

// A level rebuilt from inside a flow step (reset, then the new level's first
// flows): the running step finishes with its flow still valid, no other old
// step runs, old flows are freed when the pass ends, and the new flows run.
TEST_F(FlowLifecycle, ResetFromInsideAStep) {
    bool oldCaptureGone = false;
    engine::Ptr<engine::Node> oldItem = engine::make<TrackedNode>(&oldCaptureGone);
    cnxFlowManager::createFlow()->once(mark("before"));
    cnxFlow* current = cnxFlowManager::createFlow();
    current->once([this, current] {
        cnxFlowManager::reset();
        current->once(mark("appended to a dropped flow"));  // must not crash or run
        cnxFlowManager::createFlow()->once(mark("new level"));
        mark("step end")();
    });
    cnxFlowManager::createFlow()->once([this, oldItem] { mark("old later")(); });
    oldItem.reset();
    EXPECT_FALSE(oldCaptureGone);
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"before@1", "step end@1", "new level@1"}));
    EXPECT_TRUE(oldCaptureGone);
    EXPECT_EQ(cnxFlowManager::flowCount(), 1u);  // the new level's flow, now empty
    frames(2);
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
    EXPECT_EQ(events.size(), 3u);
}

// An update called from inside a step must not advance flows re-entrantly
// (it would run the calling step's flow twice over).
TEST_F(FlowLifecycle, NestedUpdateIsIgnored) {
    int runs = 0;
    cnxFlowManager::createFlow()->once([&] {
        ++runs;
        cnxFlowManager::update(1.f);
    });
    cnxFlowManager::createFlow()->once(mark("B"));
    frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(events, std::vector<std::string>{"B@1"});
}

}  // namespace
