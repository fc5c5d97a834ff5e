/*
 * Blends the three colour channels separately from the colour read at the start to the end colour,
 * which is written unchanged at t = 1.
 */
#include "engine/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {
namespace {

uint8_t mix(uint8_t from, uint8_t to, float t) {
    // Going from 200 to 100 at t = 0.25 gives 175. Easing may push t past 1: from 0 to 255 at 1.1
    // gives about 281, which must be clamped before the cast because it does not fit a byte.
    float value = std::round(from + (static_cast<float>(to) - from) * t);
    return static_cast<uint8_t>(std::clamp(value, 0.f, 255.f));
}

}  // namespace

Ptr<TintTo> TintTo::create(float duration, Color3 color) { return make<TintTo>(duration, color); }

TintTo::TintTo(float duration, Color3 color) : ActionInterval(duration), end_(color) {}

Ptr<FiniteTimeAction> TintTo::copy() const { return create(getDuration(), end_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    if (t == 1.f) {
        target_->setColor(end_);
        return;
    }
    target_->setColor({mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

}  // namespace engine
