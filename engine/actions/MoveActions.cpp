/*
 * Moves a node either to an absolute point or by a delta, both measured from the position read at
 * start.
 */
#include "engine/actions/MoveActions.h"

#include "engine/core/Node.h"

namespace engine {

Ptr<MoveTo> MoveTo::create(float duration, Vec2 position) { return make<MoveTo>(duration, position); }

MoveTo::MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}

Ptr<FiniteTimeAction> MoveTo::copy() const { return create(getDuration(), end_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    // Writes an absolute position, so whatever else moved the node since the last update is
    // overwritten.
    target_->setPosition(t == 1.f ? end_ : start_ + (end_ - start_) * t);
}

Ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }

MoveBy::MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

Ptr<FiniteTimeAction> MoveBy::copy() const { return create(getDuration(), delta_); }

Ptr<FiniteTimeAction> MoveBy::reverse() const { return create(getDuration(), delta_ * -1.f); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    x_.start(target->getPositionX());
    y_.start(target->getPositionY());
}

void MoveBy::update(float t) {
    if (!target_) return;
    Vec2 offset = t == 1.f ? delta_ : delta_ * t;
    Vec2 now = target_->getPosition();
    // Each axis takes in outside changes separately. If x was last written as 15 (base 10, offset
    // 5) and is now 18, the base becomes 13, and an offset of 8 writes 21.
    target_->setPosition(x_.next(now.x, offset.x), y_.next(now.y, offset.y));
}

}  // namespace engine
