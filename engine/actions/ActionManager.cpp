/*
 * Keeps one list of action and node pairs and steps through it in start order. Adding appends a
 * pair and starts the action at once. Single removals go through stopEntry, which marks the entry,
 * stops the action and sweeps the list, unless updating_ is raised; then the outermost holder of
 * that counter sweeps when it finishes. Until swept, a marked entry still sits in the list, so
 * lookups, counts and stepping must skip it. reset instead swaps the whole list out.
 */
#include "engine/actions/ActionManager.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace engine {

ActionManager& ActionManager::getInstance() {
    // One per thread, so games on two threads never share an action.
    thread_local ActionManager instance;
    return instance;
}

Action* ActionManager::addAction(const Ptr<Action>& action, Node* target) {
    if (!action || !target) {
        logLine("ActionManager: runAction without an action or a node ignored");
        return action.get();
    }
    if (action->getTarget()) {
        logLine("ActionManager: an action already running was run again; ignored");
        // The caller gets the same pointer as after a successful start, so the result doesn't show
        // that nothing was started.
        return action.get();
    }
    entries_.push_back({action, Ptr<Node>(target)});
    action->startWithTarget(target);
    return action.get();
}

void ActionManager::removeAction(Action* action, const Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.stopped && e.action.get() == action && (!target || e.target.get() == target)) {
            stopEntry(i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.stopped && e.target.get() == target && e.action->getTag() == tag) {
            stopEntry(i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.stopped && e.target.get() == target && e.action->getTag() == tag) stopEntry(i);
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    ++updating_;  // sweep once at the end, not per entry
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].stopped && entries_[i].target.get() == target) stopEntry(i);
    }
    --updating_;
    if (!updating_ && needsSweep_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_) {
        if (!e.stopped && e.target.get() == target && e.action->getTag() == tag) return e.action.get();
    }
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    int count = 0;
    for (const Entry& e : entries_) {
        if (!e.stopped && e.target.get() == target) ++count;
    }
    return count;
}

int ActionManager::getNumberOfRunningActions() const {
    int count = 0;
    for (const Entry& e : entries_) {
        if (!e.stopped) ++count;
    }
    return count;
}

void ActionManager::update(float dt) {
    dt = sanitizeDelta(dt);
    ++updating_;
    const uint64_t resets = resets_;
    // Entries added by callbacks during this update wait for the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size() && resets == resets_; ++i) {
        if (entries_[i].stopped) continue;
        // Local holds: the step may stop this action and drop its node.
        Ptr<Action> action = entries_[i].action;
        Ptr<Node> target = entries_[i].target;
        action->step(dt);
        // After a reset, entries_[i] may be gone or belong to a newly added action, so the index
        // must not be used again.
        if (resets != resets_) break;
        if (!entries_[i].stopped && action->isDone()) stopEntry(i);
    }
    --updating_;
    // A nested update brings updating_ back to 1, not 0, so it doesn't sweep and the outer loop's
    // indices stay valid.
    if (!updating_ && needsSweep_) sweep();
}

void ActionManager::reset() {
    // The list is emptied before the first stop, so an action added while others are being stopped
    // lands in the new list and survives.
    std::vector<Entry> dropped;
    dropped.swap(entries_);
    needsSweep_ = false;
    ++resets_;
    for (Entry& e : dropped) {
        if (!e.stopped) e.action->stop();
    }
    // `dropped` releases the nodes here, with the manager already empty.
}

void ActionManager::stopEntry(size_t index) {
    Entry& e = entries_[index];
    e.stopped = true;
    needsSweep_ = true;
    // Holds the action through its own stop. Code run by stop may add actions, which can
    // reallocate entries_ and leave e dangling, so e must not be used past this line.
    Ptr<Action> action = e.action;
    action->stop();
    if (!updating_) sweep();
}

void ActionManager::sweep() {
    needsSweep_ = false;
    std::vector<Entry> stopped;
    std::vector<Entry> running;
    running.reserve(entries_.size());
    // Both halves keep their order: with A, B, C and B stopped, the list becomes A, C.
    for (Entry& e : entries_) (e.stopped ? stopped : running).push_back(std::move(e));
    entries_.swap(running);
    // `stopped` releases actions and nodes only now, with entries_ whole
    // again: a node destructor may call back into the manager.
}

}  // namespace engine
