/*
 * Scales a node on two independent axes, either towards fixed end values or by a factor on top of
 * the scale it has. The first kind interpolates between values read at the start. The second keeps
 * a Track per axis, which must be started before next is called and compares the node's scale with
 * its own last write.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/core/Node.h"

namespace engine {

Ptr<ScaleTo> ScaleTo::create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }

Ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return make<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

Ptr<FiniteTimeAction> ScaleTo::copy() const { return create(getDuration(), endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Writing the end values directly keeps rounding in the interpolation out of the final scale.
    if (t == 1.f) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

Ptr<ScaleBy> ScaleBy::create(float duration, float factor) { return make<ScaleBy>(duration, factor, factor); }

Ptr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return make<ScaleBy>(duration, factorX, factorY);
}

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ActionInterval(duration), factorX_(factorX), factorY_(factorY) {}

Ptr<FiniteTimeAction> ScaleBy::copy() const { return create(getDuration(), factorX_, factorY_); }

Ptr<FiniteTimeAction> ScaleBy::reverse() const {
    auto inverse = [](float f) { return f != 0.f ? 1.f / f : 1.f; };
    return create(getDuration(), inverse(factorX_), inverse(factorY_));
}

void ScaleBy::Track::start(float current) {
    base = current;
    lastFactor = 1.f;
    lastWritten = current;
}

float ScaleBy::Track::next(float current, float factor) {
    // A scale that differs from the last write was set elsewhere, so the base is worked out again.
    // After writing 2 * 1.5 = 3, finding 6 gives base 4, and a factor of 2 then writes 8. A last
    // factor of 0 cannot be divided out, so the old base stays.
    if (current != lastWritten && lastFactor != 0.f) base = current / lastFactor;
    lastFactor = factor;
    lastWritten = base * factor;
    return lastWritten;
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    x_.start(target->getScaleX());
    y_.start(target->getScaleY());
}

void ScaleBy::update(float t) {
    if (!target_) return;
    // The factor grows from 1, not from 0: a factor of 3 is 2 at half time.
    float fx = t == 1.f ? factorX_ : 1.f + (factorX_ - 1.f) * t;
    float fy = t == 1.f ? factorY_ : 1.f + (factorY_ - 1.f) * t;
    target_->setScale(x_.next(target_->getScaleX(), fx), y_.next(target_->getScaleY(), fy));
}

}  // namespace engine
