/*
 * Feeds a wrapped finite action mirrored progress over the same duration and passes start and stop
 * through to it; with no inner action it lasts 0 seconds and changes nothing.
 */
#include "engine/actions/ReverseTime.h"

#include <utility>

namespace engine {

Ptr<ReverseTime> ReverseTime::create(const Ptr<FiniteTimeAction>& inner) { return make<ReverseTime>(inner); }

ReverseTime::ReverseTime(Ptr<FiniteTimeAction> inner)
    : ActionInterval(inner ? inner->getDuration() : 0.f), inner_(std::move(inner)) {}

Ptr<FiniteTimeAction> ReverseTime::copy() const { return create(inner_ ? inner_->copy() : nullptr); }

// Playing a reversal backwards is the inner action itself, so a copy of it is returned without a
// second wrapper.
Ptr<FiniteTimeAction> ReverseTime::reverse() const { return inner_ ? inner_->copy() : copy(); }

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ReverseTime::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float t) {
    if (inner_) inner_->update(1.f - t);
}

}  // namespace engine
