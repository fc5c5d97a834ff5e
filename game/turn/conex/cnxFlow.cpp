#include "game/turn/conex/cnxFlow.h"

#include <utility>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"

namespace conex {

cnxFlow* cnxFlow::once(std::function<void()> action) {
    append([action = std::move(action)] {
        if (action) action();
        return false;
    });
    return this;
}

cnxFlow* cnxFlow::waitWhile(std::function<bool()> predicate) {
    append(std::move(predicate));  // an empty predicate counts as done
    return this;
}

cnxFlow* cnxFlow::delay(float seconds) {
    append(delayStart(seconds));
    append(delayCountdown());
    return this;
}

cnxFlow* cnxFlow::yieldDelay(float seconds) {
    prependPair(delayStart(seconds), delayCountdown());
    return this;
}

cnxFlow* cnxFlow::waitOneFrame() {
    append(oneFrameStart());
    append(oneFrameCountdown());
    return this;
}

cnxFlow* cnxFlow::yieldOneFrame() {
    prependPair(oneFrameStart(), oneFrameCountdown());
    return this;
}

cnxFlow* cnxFlow::waitForMorvoAction(const engine::Ptr<engine::Node>& node,
                                     const engine::Ptr<engine::FiniteTimeAction>& action) {
    // Shared by the two steps: the holds taken now, and the sequence once it
    // runs, so the wait can tell a finished action from a stopped one.
    struct ActionWait {
        engine::Ptr<engine::Node> node;
        engine::Ptr<engine::FiniteTimeAction> action;
        engine::Ptr<engine::Action> running;
    };
    auto wait = std::make_shared<ActionWait>(ActionWait{node, action, nullptr});

    append([this, wait] {
        frameCounter = 1;
        if (!wait->node || !wait->action) {
            frameCounter = 0;  // nothing to wait for; never hang on it
            return false;
        }
        // The trailing call may run after this flow is gone (cancelled or
        // reset while the action still plays): it must not touch it then.
        std::weak_ptr<char> alive = alive_;
        auto finished = engine::CallFunc::create([this, alive] {
            if (!alive.expired()) frameCounter = 0;
        });
        engine::Ptr<engine::Action> sequence = engine::Sequence::create(wait->action, finished);
        wait->node->runAction(sequence);
        wait->running = sequence;
        wait->node.reset();
        wait->action.reset();
        return false;
    });
    append([this, wait] {
        if (frameCounter == 0) return false;
        // Stopped before its end (its node was cleaned up): the trailing
        // call will never come, and a flow stuck here would keep whatever
        // board counters it raised forever.
        if (!wait->running || !wait->running->getTarget()) {
            frameCounter = 0;
            return false;
        }
        return true;
    });
    return this;
}

void cnxFlow::cancelFlow() {
    steps.clear();
    ++clears_;
}

cnxFlow::Step cnxFlow::delayStart(float seconds) {
    const double wanted = seconds > 0.f ? seconds : 0.0;  // negative and NaN count as 0
    return [this, wanted] {
        delayRemaining = wanted;
        return false;
    };
}

cnxFlow::Step cnxFlow::delayCountdown() {
    return [this] {
        // Within the engine's action tolerance the delay counts as reached,
        // so a 0.1 s delay lasts six frames at 60 per second, like a 0.1 s
        // action started in the same frame.
        if (timeBudget + engine::kActionTimeEpsilon < delayRemaining) {
            delayRemaining -= timeBudget;
            return true;
        }
        timeBudget = timeBudget > delayRemaining ? timeBudget - delayRemaining : 0.0;
        delayRemaining = 0;
        return false;
    };
}

cnxFlow::Step cnxFlow::oneFrameStart() {
    return [this] {
        frameCounter = 1;
        return false;
    };
}

cnxFlow::Step cnxFlow::oneFrameCountdown() {
    return [this] {
        const int32_t read = frameCounter;
        --frameCounter;
        return read > 0;
    };
}

void cnxFlow::prependPair(Step a, Step b) {
    steps.push_front(std::move(b));
    steps.push_front(std::move(a));
}

}  // namespace conex
