/*
 * Interpolates a node's opacity between the value read at start and a fixed end value.
 */
#include "engine/actions/FadeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

Ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

Ptr<FiniteTimeAction> FadeTo::copy() const { return create(getDuration(), end_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    if (t == 1.f) {
        target_->setOpacity(end_);
        return;
    }
    // From 0 to 255, t = 0.5 gives 127.5, rounded to 128. An overshooting ease at t = 1.1 gives
    // 281, which the clamp holds at 255; casting it unclamped to uint8_t would be undefined.
    float value = std::round(start_ + (static_cast<float>(end_) - start_) * t);
    target_->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.f, 255.f)));
}

Ptr<FadeIn> FadeIn::create(float duration) { return make<FadeIn>(duration); }

Ptr<FiniteTimeAction> FadeIn::copy() const { return create(getDuration()); }

// Fades to 0, not back to the opacity the node had before fading in.
Ptr<FiniteTimeAction> FadeIn::reverse() const { return FadeOut::create(getDuration()); }

Ptr<FadeOut> FadeOut::create(float duration) { return make<FadeOut>(duration); }

Ptr<FiniteTimeAction> FadeOut::copy() const { return create(getDuration()); }

Ptr<FiniteTimeAction> FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace engine
