#pragma once
// Tweens a number from `from` to `to` and hands each frame's value to a
// callback (a score bar, a counter). The last value is exactly `to`.
#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class ActionFloat : public ActionInterval {
public:
    using ValueFn = std::function<void(float value)>;
    static Ptr<ActionFloat> create(float duration, float from, float to, ValueFn fn);
    ActionFloat(float duration, float from, float to, ValueFn fn);

    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float t) override;

private:
    float from_, to_;
    ValueFn fn_;
};

}  // namespace engine
