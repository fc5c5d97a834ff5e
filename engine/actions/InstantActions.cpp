#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

Ptr<CallFunc> CallFunc::create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }

void CallFunc::execute() {
    if (!fn_) return;
    // The call may stop this action and drop the last other hold on it.
    Ptr<CallFunc> keep(this);
    fn_();
}

void RemoveSelf::execute() {
    if (!target_) return;
    Ptr<Node> keep(target_);  // the node must outlive its own removal
    if (keep->getParent()) {
        keep->removeFromParent(true);
    } else {
        keep->cleanup();
    }
}

Ptr<FiniteTimeAction> Show::reverse() const { return Hide::create(); }

void Show::execute() {
    if (target_) target_->setVisible(true);
}

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

}  // namespace engine
