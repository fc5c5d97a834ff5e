#pragma once
// Runs an action on another node from inside a sequence of this one (for
// example: grow the new sprite, then report the end). Holds that node, so
// it stays valid until the action is done.
#include "engine/actions/Action.h"

namespace engine {

class TargetedAction : public ActionInterval {
public:
    static Ptr<TargetedAction> create(const Ptr<Node>& node, const Ptr<FiniteTimeAction>& action);
    TargetedAction(Ptr<Node> node, Ptr<FiniteTimeAction> action);
    ~TargetedAction() override;

    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Ptr<Node> node_;
    Ptr<FiniteTimeAction> action_;
};

}  // namespace engine
