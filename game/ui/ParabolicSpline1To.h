#pragma once
// A timed move along a parabola whose lowest (or highest) point sits at a
// given height: coins fly to the coin bar along it, dipping first when the
// apex lies below the start. Callers usually wrap it in a sine ease-in.
// Start and end are read at creation, not from the node: the curve is
// fixed by its four numbers, so a copy or a reverse draws the same arc.
#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class ParabolicSpline1To : public engine::ActionInterval {
public:
    static engine::Ptr<ParabolicSpline1To> create(float duration, engine::Vec2 start, engine::Vec2 end,
                                                  float apexHeight);
    ParabolicSpline1To(float duration, engine::Vec2 start, engine::Vec2 end, float apexHeight);

    engine::Ptr<engine::FiniteTimeAction> copy() const override;
    engine::Ptr<engine::FiniteTimeAction> reverse() const override;
    void update(float t) override;

    // Where the move puts its node at progress t (0..1).
    engine::Vec2 pointAt(float t) const;

private:
    engine::Vec2 start_, end_;
    float apex_;
    float vertexY_;  // the apex, unless no parabola has it (then the start)
    bool vertical_;
    float a_ = 0.f, xv_ = 0.f;  // y = a (x - xv)^2 + vertexY, when not vertical
};
