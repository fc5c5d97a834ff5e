// Node's action and scheduler members: thin forwards to the two managers,
// which own the bookkeeping (and hold the node while anything runs on it).
#include "engine/actions/ActionManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace engine {

Action* Node::runAction(const Ptr<Action>& action) { return ActionManager::getInstance().addAction(action, this); }

void Node::stopAction(Action* action) {
    // Null is dropped here and never reaches the manager.
    if (action) ActionManager::getInstance().removeAction(action, this);
}

void Node::stopActionByTag(int tag) { ActionManager::getInstance().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { ActionManager::getInstance().removeAllActionsByTag(tag, this); }

void Node::stopAllActions() { ActionManager::getInstance().removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::getInstance().getActionByTag(tag, this); }

int Node::getNumberOfRunningActions() const {
    return ActionManager::getInstance().getNumberOfRunningActionsInTarget(this);
}

void Node::schedule(std::function<void(float)> fn, const std::string& key) {
    // Without an interval the scheduler's default of 0 applies, which means every frame.
    Scheduler::getInstance().schedule(this, key, std::move(fn));
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    // An interval that is negative or NaN counts as 0. With 0.5, a single frame of 1.2 s calls fn
    // once with 1.2 and carries 0.2 over.
    Scheduler::getInstance().schedule(this, key, std::move(fn), interval);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // The entry is removed just before fn runs, so fn can register the same key again.
    Scheduler::getInstance().scheduleOnce(this, key, std::move(fn), delay);
}

void Node::unschedule(const std::string& key) { Scheduler::getInstance().unschedule(this, key); }

// False as soon as the key is unscheduled, even in the middle of an update.
bool Node::isScheduled(const std::string& key) const { return Scheduler::getInstance().isScheduled(this, key); }

// During an update the entries are just marked; they and their handles on the node are freed when
// it ends.
void Node::unscheduleAllCallbacks() { Scheduler::getInstance().unscheduleAll(this); }

}  // namespace engine
