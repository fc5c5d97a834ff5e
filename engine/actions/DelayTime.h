/*
 * Takes up time with an empty update, so progress passes without touching the node.
 */
#pragma once
// Waits; changes nothing. Used inside sequences.
#include "engine/actions/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static Ptr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}

    Ptr<FiniteTimeAction> copy() const override { return create(getDuration()); }
    // A wait is the same in both directions, so a plain copy with equal duration serves.
    Ptr<FiniteTimeAction> reverse() const override { return copy(); }
    void update(float) override {}
};

inline Ptr<DelayTime> DelayTime::create(float duration) { return make<DelayTime>(duration); }

}  // namespace engine
