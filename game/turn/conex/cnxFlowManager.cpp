#include "game/turn/conex/cnxFlowManager.h"

#include <iterator>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "game/services/LevelSlot.h"

namespace conex {

namespace {
cnxFlowManager::PerLevel& Flows() { return LevelSlot<cnxFlowManager::PerLevel>::Get("cnxFlowManager"); }
}  // namespace

cnxFlow* cnxFlowManager::createFlow() { return &Flows().flowqueue.emplace_back(); }

void cnxFlowManager::update(float dt) {
    PerLevel& level = Flows();
    std::list<cnxFlow>& queue = level.flowqueue;
    bool& updating = level.updating;
    if (updating) {
        engine::logLine("cnxFlowManager: update called from inside a flow step; ignored");
        return;
    }
    dt = engine::sanitizeDelta(dt);
    updating = true;
    // Iterating by list node: flows appended by a step are reached in this
    // same pass, and no step can remove a node while the pass runs.
    for (auto it = queue.begin(); it != queue.end();) {
        cnxFlow& flow = *it;
        if (flow.dropped_) {
            ++it;
            continue;
        }
        if (flow.steps.empty()) {
            it = queue.erase(it);
            continue;
        }
        flow.timeBudget = dt;
        runTurn(flow);
        ++it;
    }
    updating = false;

    // Flows dropped by a reset during the pass go now that no step runs.
    std::list<cnxFlow> gone;
    for (auto it = queue.begin(); it != queue.end();) {
        const auto next = std::next(it);
        if (it->dropped_) gone.splice(gone.end(), queue, it);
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
    PerLevel* level = LevelSlot<PerLevel>::IfExists();
    if (level == nullptr) return;  // no flow was ever made
    std::list<cnxFlow>& queue = level->flowqueue;
    if (level->updating) {
        // A step is running and may still use its flow: empty everything
        // now, free the flows when the pass ends.
        for (cnxFlow& flow : queue) {
            flow.cancelFlow();
            flow.dropped_ = true;
        }
        return;
    }
    std::list<cnxFlow> gone;
    gone.swap(queue);
    dropFlows(gone);
}

void cnxFlowManager::dropFlows(std::list<cnxFlow>& gone) {
    // Captures are released here, with queue already consistent: their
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

std::size_t cnxFlowManager::flowCount() {
    const PerLevel* level = LevelSlot<PerLevel>::IfExists();
    return level ? level->flowqueue.size() : 0;
}

bool cnxFlowManager::isIdle() {
    const PerLevel* level = LevelSlot<PerLevel>::IfExists();
    if (level == nullptr) return true;
    for (const cnxFlow& flow : level->flowqueue) {
        if (!flow.dropped_ && !flow.steps.empty()) return false;
    }
    return true;
}

}  // namespace conex
