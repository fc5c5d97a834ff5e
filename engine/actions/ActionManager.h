#pragma once
// Runs every action of every node, once per frame (Director::mainLoopStep
// calls update after the scheduler and the components).
//
// Holds each running action and its node: a node removed from the tree
// without cleanup keeps animating and stays alive until its actions end;
// cleanup (or stopAllActions) lets both go. Actions advance in the order
// they were started. Running, stopping and starting actions from inside an
// action or callback is safe: stopped entries are only marked during an
// update and swept after it, and actions started during an update take
// their first step in the next one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    // This thread's: every thread runs an engine of its own.
    static ActionManager& getInstance();

    // Starts `action` on `target` now; its first step is the next update.
    // An action that is already running somewhere is left alone (logged).
    Action* addAction(const Ptr<Action>& action, Node* target);
    // Stops the action if it is running on `target` (any target if null).
    void removeAction(Action* action, const Node* target = nullptr);
    void removeActionByTag(int tag, const Node* target);  // the first one
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;  // the first one
    int getNumberOfRunningActionsInTarget(const Node* target) const;
    int getNumberOfRunningActions() const;

    // Advances every running action by dt (negative counts as 0).
    void update(float dt);

    // Stops and drops everything (tests, scene teardown).
    void reset();

private:
    ActionManager() = default;

    struct Entry {
        Ptr<Action> action;
        Ptr<Node> target;
        bool stopped = false;
    };

    void stopEntry(size_t index);
    void sweep();

    std::vector<Entry> entries_;
    int updating_ = 0;  // > 0 while stopped entries must stay in place
    bool needsSweep_ = false;
    uint64_t resets_ = 0;  // a reset inside an update ends that update
};

}  // namespace engine
