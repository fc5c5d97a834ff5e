#include "game/turn/conex/cnxFlowManager.h"

#include <iterator>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace conex {

std::list<cnxFlow>& cnxFlowManager::_flowqueue = *new std::list<cnxFlow>();
bool cnxFlowManager::_updating = false;

cnxFlow* cnxFlowManager::createFlow() { return &_flowqueue.emplace_back(); }

void cnxFlowManager::update(float dt) {
    if (_updating) {
        engine::logLine("cnxFlowManager: update called from inside a flow step; ignored");
        return;
    }
    dt = engine::sanitizeDelta(dt);
    _updating = true;
    // Iterating by list node: flows appended by a step are reached in this
    // same pass, and no step can remove a node while the pass runs.
    for (auto it = _flowqueue.begin(); it != _flowqueue.end();) {
        cnxFlow& flow = *it;
        if (flow.dropped_) {
            ++it;
            continue;
        }
        if (flow.steps.empty()) {
            it = _flowqueue.erase(it);
            continue;
        }
        flow.timeBudget = dt;
        runTurn(flow);
        ++it;
    }
    _updating = false;

    // Flows dropped by a reset during the pass go now that no step runs.
    std::list<cnxFlow> gone;
    for (auto it = _flowqueue.begin(); it != _flowqueue.end();) {
        const auto next = std::next(it);
        if (it->dropped_) gone.splice(gone.end(), _flowqueue, it);
        it = next;
    }
    dropFlows(gone);
}

void cnxFlowManager::runTurn(cnxFlow& flow) {
    while (!flow.steps.empty() && !flow.dropped_) {
        // The running step is moved out of the queue while it runs: it may
        // cancel its own flow, which must not destroy the code that is
        // running. Its place stays, so yields still land ahead of it.
        const auto front = flow.steps.begin();
        cnxFlow::Step step = std::move(*front);
        *front = nullptr;
        const uint32_t clears = flow.clears_;
        const bool keepWaiting = step ? step() : false;
        if (flow.clears_ != clears) return;  // cancelled or reset: its place is gone
        if (keepWaiting) {
            *front = std::move(step);
            return;
        }
        // The step that ran, not whatever is at the front now: a finished
        // step that yielded keeps the steps it put ahead of itself.
        flow.steps.erase(front);
    }
}

void cnxFlowManager::reset() {
    if (_updating) {
        // A step is running and may still use its flow: empty everything
        // now, free the flows when the pass ends.
        for (cnxFlow& flow : _flowqueue) {
            flow.cancelFlow();
            flow.dropped_ = true;
        }
        return;
    }
    std::list<cnxFlow> gone;
    gone.swap(_flowqueue);
    dropFlows(gone);
}

void cnxFlowManager::dropFlows(std::list<cnxFlow>& gone) {
    // Captures are released here, with _flowqueue already consistent: their
    // destructors may create flows of their own.
    for (cnxFlow& flow : gone) flow.cancelFlow();
    gone.clear();
}

void cnxFlowManager::scheduleUpdater(engine::Node& node) {
    node.schedule([](float dt) { update(dt < 0.f ? 0.f : dt); }, kUpdaterKey);
}

void cnxFlowManager::cleanUp(engine::Node* updaterNode) {
    if (updaterNode) {
        engine::Ptr<engine::Node> keep(updaterNode);  // removal may drop the last hold
        if (keep->getParent()) {
            keep->removeFromParent(true);
        } else {
            keep->cleanup();
        }
    }
    reset();
}

std::size_t cnxFlowManager::flowCount() { return _flowqueue.size(); }

bool cnxFlowManager::isIdle() {
    for (const cnxFlow& flow : _flowqueue) {
        if (!flow.dropped_ && !flow.steps.empty()) return false;
    }
    return true;
}

}  // namespace conex
