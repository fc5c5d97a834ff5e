#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/turn/conex/cnxFlowManager.h"
#include "tests/turn/flow_fixture.h"

using conex::cnxFlow;
using conex::cnxFlowManager;
using flowtest::Drive;
using flowtest::FlowFixture;
using flowtest::kFrame;

namespace {

class FlowTiming : public FlowFixture {};

struct DelayCase {
    float seconds;
    float dt;
    int frame;  // frame in which the step after the delay runs
};

// Delays run on game time with the leftover of the frame, equal budgets
// complete in their frame, and float drift never adds a frame (a strict
// float countdown makes 0.1 s last seven frames and 1 s sixty-one).
TEST_F(FlowTiming, DelayEndsInTheFrameItsTimeIsReached) {
    const std::vector<DelayCase> cases = {
        {0.f, kFrame, 1},   {-1.f, kFrame, 1},   {kFrame, kFrame, 1}, {0.05f, kFrame, 3},  {0.1f, kFrame, 6},
        {0.2f, kFrame, 12}, {0.25f, kFrame, 15}, {1.f, kFrame, 60},   {12.f, kFrame, 720}, {0.1f, 0.25f, 1},
        {0.25f, 0.25f, 1},  {0.3f, 0.25f, 2},    {0.75f, 0.25f, 3},   {0.001f, 0.f, -1},
    };
    for (Drive d : {Drive::Updater, Drive::Direct}) {
        for (const DelayCase& c : cases) {
            SCOPED_TRACE(std::string(flowtest::driveName(d)) + " delay " + std::to_string(c.seconds) + " dt " +
                         std::to_string(c.dt));
            restart(d);
            cnxFlowManager::createFlow()->delay(c.seconds)->once(mark("after"));
            EXPECT_EQ(frameOf("after"), -1) << "ran before any update";
            EXPECT_EQ(runUntil("after", c.dt, 1000), c.frame);
        }
    }
}

struct ChainCase {
    float dt;
    std::vector<std::string> expected;
};

// Leftover time carries from one delay to the next inside one update; a
// delay is never shortened when summed over frames.
TEST_F(FlowTiming, LeftoverTimeCarriesBetweenDelays) {
    const std::vector<ChainCase> cases = {
        {0.25f, {"A@1", "B@1", "C@2"}},
        {kFrame, {"A@6", "B@12", "C@18"}},
        {1.f, {"A@1", "B@1", "C@1"}},
        {0.15f, {"A@1", "B@2", "C@2"}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        restart();
        cnxFlowManager::createFlow()->delay(0.1f)->once(mark("A"))->delay(0.1f)->once(mark("B"))->delay(0.1f)->once(
            mark("C"));
        frames(20, c.dt);
        EXPECT_EQ(events, c.expected);
    }
}

// A negative frame delta must not run time backwards (or forwards): the
// updater and update itself take it as 0.
TEST_F(FlowTiming, NegativeDeltaCountsAsNoTime) {
    for (Drive d : {Drive::Updater, Drive::Direct}) {
        SCOPED_TRACE(flowtest::driveName(d));
        restart(d);
        cnxFlow* flow = cnxFlowManager::createFlow();
        flow->delay(0.1f)->once(mark("after"));
        frame(0.05f);
        frames(3, -1.f);
        EXPECT_DOUBLE_EQ(flow->delayRemaining, static_cast<double>(0.1f) - static_cast<double>(0.05f));
        EXPECT_EQ(flow->timeBudget, 0.0);
        frame(0.05f);
        EXPECT_EQ(frameOf("after"), 5);
    }
}

// A predicate that is false at once costs no frame; a true one is asked
// once per frame (not in a loop) and the flow goes on in the frame it
// turns false.
TEST_F(FlowTiming, WaitWhileAsksOncePerFrame) {
    int asked = 0;
    bool busy = true;
    cnxFlowManager::createFlow()
        ->once(mark("A"))
        ->waitWhile([] { return false; })
        ->once(mark("B"))
        ->waitWhile([&] {
            ++asked;
            return busy;
        })
        ->once(mark("C"));
    frames(3);
    EXPECT_EQ(frameOf("A"), 1);
    EXPECT_EQ(frameOf("B"), 1);
    EXPECT_EQ(asked, 3);
    busy = false;
    frame();
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(frameOf("C"), 4);
}

// A one-frame wait counts frames, not time: the next step runs exactly one
// frame later whatever the delta, and frameCounter ends at -1.
TEST_F(FlowTiming, WaitOneFrameRunsTheNextStepOneFrameLater) {
    for (float dt : {kFrame, 1.f, 0.f}) {
        SCOPED_TRACE("dt " + std::to_string(dt));
        restart();
        cnxFlow* flow = cnxFlowManager::createFlow();
        flow->once(mark("A"))->waitOneFrame()->once(mark("B"))->waitOneFrame()->waitOneFrame()->once(mark("C"));
        frames(4, dt);
        EXPECT_EQ(events, (std::vector<std::string>{"A@1", "B@2", "C@4"}));
    }
}

struct YieldCase {
    float dt;
    std::vector<std::string> expected;
};

// The pattern "one action per evaluation, then pause": a predicate that
// yields 0.2 s three times spaces its actions 0.2 s of game time apart,
// the first in the frame it is first asked, and the flow goes on after the
// last pause.
TEST_F(FlowTiming, PredicateYieldingDelaySpacesItsActions) {
    const std::vector<YieldCase> cases = {
        {kFrame, {"fire1@1", "fire2@13", "fire3@25", "done@37"}},
        {0.25f, {"fire1@1", "fire2@2", "fire3@3", "done@4"}},
        {0.1f, {"fire1@1", "fire2@3", "fire3@5", "done@7"}},
    };
    for (const YieldCase& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        restart();
        int fired = 0;
        cnxFlow* flow = cnxFlowManager::createFlow();
        flow->waitWhile([&, flow] {
                if (fired == 3) return false;
                mark("fire" + std::to_string(++fired))();
                flow->yieldDelay(0.2f);
                return true;
            })
            ->once(mark("done"));
        frames(40, c.dt);
        EXPECT_EQ(events, c.expected);
    }
}

// yieldOneFrame puts its wait ahead of the predicate, which is asked again
// two frames after the frame in which it yielded.
TEST_F(FlowTiming, PredicateYieldingOneFrameIsAskedEveryOtherFrame) {
    std::vector<int> asked;
    cnxFlow* flow = cnxFlowManager::createFlow();
    flow->waitWhile([&, flow] {
            asked.push_back(frameNo);
            if (asked.size() == 3) return false;
            flow->yieldOneFrame();
            return true;
        })
        ->once(mark("done"));
    frames(8);
    EXPECT_EQ(asked, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(frameOf("done"), 5);
}

// A step that yields and then finishes must keep the pause it put ahead of
// itself; removing "the front step" instead would drop the pause's first
// half and re-run the finished step, looping forever inside one frame.
TEST_F(FlowTiming, FinishedStepThatYieldedKeepsItsPause) {
    int runs = 0;
    cnxFlow* flow = cnxFlowManager::createFlow();
    flow->once([&, flow] {
            ++runs;
            flow->yieldDelay(0.1f);
        })
        ->once(mark("after"));
    EXPECT_EQ(runUntil("after", kFrame, 50), 6);
    EXPECT_EQ(runs, 1);
}

// Every operation that adds steps hands back the same flow, so a creator can
// build the whole sequence in one expression.
TEST_F(FlowTiming, BuildersChainOnTheSameFlow) {
    cnxFlow* flow = cnxFlowManager::createFlow();
    EXPECT_EQ(flow->timeBudget, 0.0);
    EXPECT_EQ(flow->frameCounter, 0);
    EXPECT_EQ(flow->delayRemaining, 0.0);
    EXPECT_TRUE(flow->isEmpty());
    EXPECT_EQ(flow->once([] {}), flow);
    EXPECT_EQ(flow->waitWhile([] { return false; }), flow);
    EXPECT_EQ(flow->delay(1.f), flow);
    EXPECT_EQ(flow->yieldDelay(1.f), flow);
    EXPECT_EQ(flow->waitOneFrame(), flow);
    EXPECT_EQ(flow->yieldOneFrame(), flow);
    EXPECT_EQ(flow->waitForMorvoAction(nullptr, nullptr), flow);
    EXPECT_EQ(flow->stepCount(), 12u);  // once and waitWhile one each, the rest two
}

}  // namespace
