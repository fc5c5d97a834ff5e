/*
 * Hands a linearly interpolated number to a callback on each update, keeping no state between
 * updates.
 */
#include "engine/actions/ActionFloat.h"

#include <utility>

namespace engine {

Ptr<ActionFloat> ActionFloat::create(float duration, float from, float to, ValueFn fn) {
    return make<ActionFloat>(duration, from, to, std::move(fn));
}

ActionFloat::ActionFloat(float duration, float from, float to, ValueFn fn)
    : ActionInterval(duration), from_(from), to_(to), fn_(std::move(fn)) {}

Ptr<FiniteTimeAction> ActionFloat::copy() const { return create(getDuration(), from_, to_, fn_); }

Ptr<FiniteTimeAction> ActionFloat::reverse() const { return create(getDuration(), to_, from_, fn_); }

void ActionFloat::update(float t) {
    if (!fn_) return;
    Ptr<ActionFloat> keep(this);  // the callback may stop this action
    // Interpolation can miss to_ by a rounding error, so t == 1 passes it directly. From 20 to 10,
    // t = 0.25 gives 17.5.
    fn_(t == 1.f ? to_ : from_ + (to_ - from_) * t);
}

}  // namespace engine
