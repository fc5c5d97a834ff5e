/*
 * Keeps the clock of finite actions: a start resets it, and each step adds a frame delta and hands
 * update the fraction reached.
 */
#include "engine/actions/Action.h"

#include <cmath>

#include "engine/actions/ReverseTime.h"

namespace engine {

float sanitizeDelta(float dt) {
    return dt > 0.f ? dt : 0.f;  // false for NaN too
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runStamp_;
}

void Action::stop() {
    target_ = nullptr;
    ++runStamp_;
}

FiniteTimeAction::FiniteTimeAction(float duration) : duration_(duration > 0.f ? duration : 0.f) {}

Ptr<Action> FiniteTimeAction::clone() const { return copy(); }

Ptr<FiniteTimeAction> FiniteTimeAction::reverse() const { return ReverseTime::create(copy()); }

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    if (done_ || !target_) return;
    elapsed_ += sanitizeDelta(dt);
    float t = 1.f;
    // A zero duration finishes here on its first step, even with a zero delta, so the division
    // below never sees zero.
    if (elapsed_ + kActionTimeEpsilon >= duration_) {
        // Set before update: a restart from inside it clears the flag, and that must not be
        // overwritten.
        done_ = true;
    } else {
        t = static_cast<float>(elapsed_ / duration_);
    }
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    fired_ = false;
}

void ActionInstant::update(float) {
    // Eases and reversals may call update more than once; the work runs once.
    if (fired_) return;
    // Marked before execute, so a nested update cannot run the work again.
    fired_ = true;
    execute();
}

}  // namespace engine
