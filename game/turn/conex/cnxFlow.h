#pragma once
// One flow: a queue of small steps that cnxFlowManager advances once per
// frame. A step returns true while it is not finished (it stays at the front
// and the flow's turn ends for this frame) and false when it is done (the
// next step runs at once, in the same frame). Whoever creates a flow fills
// it in one go and forgets it; the manager owns it and drops it once its
// queue is empty.
//
// Steps usually capture the flow pointer itself. That is safe: a flow never
// moves while the manager holds it, and the manager keeps a flow alive until
// its running step has returned, even if that step cancels the flow or
// resets the whole manager. Anything else a step uses later it must hold by
// value (a Ptr to a node, not a raw pointer), because game objects may go
// before the step runs.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace conex {

class cnxFlow {
public:
    using Step = std::function<bool()>;

    cnxFlow() = default;
    cnxFlow(const cnxFlow&) = delete;
    cnxFlow& operator=(const cnxFlow&) = delete;

    // Every builder returns this flow, so calls chain.
    cnxFlow* once(std::function<void()> action);
    // The flow waits while the predicate answers true; it is first asked in
    // the frame in which the step before it finished.
    cnxFlow* waitWhile(std::function<bool()> predicate);
    // Waits `seconds` of game time (negative counts as 0). Time left over in
    // the frame when the delay completes goes on to the next steps.
    cnxFlow* delay(float seconds);
    // Runs `action` on `node` and waits for it; the wait ends in the first
    // update after the action's trailing call ran. Both are held until the
    // step that starts the action runs.
    cnxFlow* waitForMorvoAction(const engine::Ptr<engine::Node>& node,
                                const engine::Ptr<engine::FiniteTimeAction>& action);
    // The step after it runs exactly one frame later.
    cnxFlow* waitOneFrame();

    // Meant for a waitWhile predicate that then answers true: the pause goes
    // ahead of every pending step, including the predicate, which is asked
    // again once the pause is over.
    cnxFlow* yieldDelay(float seconds);
    cnxFlow* yieldOneFrame();

    // Drops every pending step. A step may cancel its own flow as its last
    // action; no later step of the flow runs and the manager removes it at
    // the next update.
    void cancelFlow();

    bool isEmpty() const { return steps.empty(); }
    std::size_t stepCount() const { return steps.size(); }

    // Time of the current frame the flow may still spend (seconds). Kept in
    // double, like the engine's action clock: float leftovers drift enough
    // to make a 0.1 s delay last seven frames at 60 per second.
    double timeBudget = 0;
    // 1 while a waited action runs, 0 once it has finished; also the
    // countdown of the one-frame wait.
    int32_t frameCounter = 0;
    // What the running delay still needs (seconds).
    double delayRemaining = 0;

private:
    friend class cnxFlowManager;

    Step delayStart(float seconds);
    Step delayCountdown();
    Step oneFrameStart();
    Step oneFrameCountdown();
    void append(Step step) { steps.push_back(std::move(step)); }
    // Puts a and then b at the front, ahead of everything pending.
    void prependPair(Step a, Step b);

    std::list<Step> steps;
    // Raised whenever the queue is emptied from outside the manager's loop,
    // so the manager knows the running step's place in the queue is gone.
    uint32_t clears_ = 0;
    // Set by a reset during an update: the flow no longer runs and goes at
    // the end of that update.
    bool dropped_ = false;
    // Watched by the trailing call of waitForMorvoAction, which may run
    // after this flow is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace conex
