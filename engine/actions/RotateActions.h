#pragma once
// Rotations in degrees, clockwise. RotateTo turns the short way round from
// the node's angle when it starts and ends on exactly the angle asked for;
// RotateBy adds its angle and composes with other rotations.
#include "engine/actions/Action.h"
#include "engine/actions/RelativeTrack.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static Ptr<RotateTo> create(float duration, float degrees);
    RotateTo(float duration, float degrees);

    Ptr<FiniteTimeAction> copy() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float start_ = 0.f;
    float turn_ = 0.f;  // signed, at most half a turn
    float end_;
};

class RotateBy : public ActionInterval {
public:
    static Ptr<RotateBy> create(float duration, float degrees);
    RotateBy(float duration, float degrees);

    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float angle_;
    RelativeTrack track_;
};

}  // namespace engine
