#pragma once
// Owns every flow and advances them once per frame, oldest first. Game code
// only creates flows and fills them; it never deletes one and keeps no
// pointer to one after it returns (steps of the flow itself excepted).
//
// Per-frame driving: scheduleUpdater registers "cnxFlowManager_Updater" on a
// dedicated node at level build; cleanUp stops that node and drops every
// flow at level end. The flows belong to the level context. Drop the flows before the level's managers go: a flow
// left behind holds the objects its steps captured, and its steps were
// written for a level that no longer exists.
//
// Safe from inside a step: creating flows (they run in the same pass),
// cancelling any flow, and reset() or cleanUp() (the running step finishes,
// nothing else of the old flows runs, and they are freed when the pass
// ends).
#include <cstddef>
#include <list>

#include "game/turn/conex/cnxFlow.h"

namespace engine {
class Node;
}

namespace conex {

class cnxFlowManager {
public:
    static constexpr const char* kUpdaterKey = "cnxFlowManager_Updater";

    cnxFlowManager() = delete;

    // A new empty flow at the end of the queue. It runs first at the next
    // update, or later in the running pass when created by a step.
    static cnxFlow* createFlow();
    // One frame for every flow (negative or NaN dt counts as 0).
    static void update(float dt);
    // Empties every queue, then drops every flow; no step runs.
    static void reset();

    // Registers the per-frame updater on `node` (replacing an earlier one).
    static void scheduleUpdater(engine::Node& node);
    // Level end: stops the node's callbacks and actions, removes it from its
    // parent and drops every flow. A null node only drops the flows.
    static void cleanUp(engine::Node* updaterNode);

    // Flows in the queue, including emptied ones the next update removes.
    static std::size_t flowCount();
    // No flow has a pending step (the board's rest state).
    static bool isIdle();

    // The level's flows, owned by its level context.
    struct PerLevel {
        std::list<cnxFlow> flowqueue;
        bool updating = false;
    };

private:
    static void runTurn(cnxFlow& flow);
    static void dropFlows(std::list<cnxFlow>& gone);
};

}  // namespace conex
