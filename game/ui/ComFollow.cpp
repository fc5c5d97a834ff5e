/*
 * Places the owner at the target's position plus a fixed offset on each update.
 */
#include "game/ui/ComFollow.h"

engine::Ptr<ComFollow> ComFollow::create() { return engine::make<ComFollow>(); }

void ComFollow::update(float dt) {
    (void)dt;
    engine::Node* owner = getOwner();
    if (!isEnabled() || !target_ || !owner) return;
    owner->setPosition(target_->getPosition() + displacement_);
}

engine::Ptr<engine::Component> ComFollow::clone() const {
    auto copy = create();
    // The clone follows the same node, not a copy of it.
    copy->target_ = target_;
    copy->displacement_ = displacement_;
    copy->setEnabled(isEnabled());
    return copy;
}
