/*
 * Turns progress from 0 to 1 into a node's angle in two ways. One fixes its start angle and signed
 * turn when it starts and then overwrites the rotation; the other hands the node's present angle
 * and its own offset so far to a track that returns the angle to write.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

Ptr<RotateTo> RotateTo::create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }

RotateTo::RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

Ptr<FiniteTimeAction> RotateTo::copy() const { return create(getDuration(), end_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference is -340, which becomes a turn of +20; from 10 to 350 it
    // becomes -20.
    float turn = std::fmod(end_ - start_, 360.f);
    if (turn > 180.f) turn -= 360.f;
    if (turn < -180.f) turn += 360.f;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The end value is written as given, since 350 + 20 would leave the node at 370 instead of 10.
    target_->setRotation(t == 1.f ? end_ : start_ + turn_ * t);
}

Ptr<RotateBy> RotateBy::create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }

RotateBy::RotateBy(float duration, float degrees) : ActionInterval(duration), angle_(degrees) {}

Ptr<FiniteTimeAction> RotateBy::copy() const { return create(getDuration(), angle_); }

Ptr<FiniteTimeAction> RotateBy::reverse() const { return create(getDuration(), -angle_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    track_.start(target->getRotation());
}

void RotateBy::update(float t) {
    if (!target_) return;
    float offset = t == 1.f ? angle_ : angle_ * t;
    target_->setRotation(track_.next(target_->getRotation(), offset));
}

}  // namespace engine
