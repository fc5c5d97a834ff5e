/*
 * Forwards progress and the current target to a stored function.
 */
#include "engine/actions/CustomAction.h"

#include <utility>

namespace engine {

Ptr<CustomAction> CustomAction::create(float duration, UpdateFn fn) {
    return make<CustomAction>(duration, std::move(fn));
}

CustomAction::CustomAction(float duration, UpdateFn fn) : ActionInterval(duration), fn_(std::move(fn)) {}

Ptr<FiniteTimeAction> CustomAction::copy() const { return create(getDuration(), fn_); }

void CustomAction::update(float t) {
    // Calling an empty std::function would throw.
    if (!fn_ || !target_) return;
    Ptr<CustomAction> keep(this);  // the function may stop this action
    // t is passed on unclamped, so under a back or elastic ease it can leave 0..1.
    fn_(target_, t);
}

}  // namespace engine
