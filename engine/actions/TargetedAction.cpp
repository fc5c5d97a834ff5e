/*
 * Passes progress straight through to an action that was started on the held node, while this
 * wrapper itself is started on the node it runs on. The duration is taken from the inner action,
 * or is 0 without one.
 */
#include "engine/actions/TargetedAction.h"

#include <utility>

#include "engine/core/Node.h"

namespace engine {

Ptr<TargetedAction> TargetedAction::create(const Ptr<Node>& node, const Ptr<FiniteTimeAction>& action) {
    return make<TargetedAction>(node, action);
}

TargetedAction::TargetedAction(Ptr<Node> node, Ptr<FiniteTimeAction> action)
    : ActionInterval(action ? action->getDuration() : 0.f), node_(std::move(node)), action_(std::move(action)) {}

TargetedAction::~TargetedAction() = default;

// The action is copied but the node is shared, so the copy acts on the same node.
Ptr<FiniteTimeAction> TargetedAction::copy() const { return create(node_, action_ ? action_->copy() : nullptr); }

Ptr<FiniteTimeAction> TargetedAction::reverse() const { return create(node_, action_ ? action_->reverse() : nullptr); }

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (action_ && node_) action_->startWithTarget(node_.get());
}

void TargetedAction::stop() {
    if (action_ && action_->getTarget()) action_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    // Without a node the inner action is not started here, so its target is checked before it is
    // driven.
    if (action_ && action_->getTarget()) action_->update(t);
}

}  // namespace engine
