#pragma once
// Easing: an EaseAction wraps a finite action and remaps its progress t
// through a curve. Every curve has f(0) = 0 and f(1) = 1 exactly; back and
// elastic curves leave 0..1 in between (the wrapped action overshoots).
#include "engine/actions/Action.h"

namespace engine {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,  // overshoot 1.70158
    ElasticIn,
    ElasticOut,
    ElasticInOut,  // period 0.3 (0.45 in-out)
    BounceIn,
    BounceOut,
    BounceInOut,
};

inline constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::SineIn,   Ease::SineOut,   Ease::SineInOut,   Ease::QuadIn,    Ease::QuadOut,
    Ease::QuadInOut,    Ease::CubicIn,  Ease::CubicOut,  Ease::CubicInOut,  Ease::QuartIn,   Ease::QuartOut,
    Ease::QuartInOut,   Ease::QuintIn,  Ease::QuintOut,  Ease::QuintInOut,  Ease::ExpoIn,    Ease::ExpoOut,
    Ease::ExpoInOut,    Ease::BackIn,   Ease::BackOut,   Ease::BackInOut,   Ease::ElasticIn, Ease::ElasticOut,
    Ease::ElasticInOut, Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut,
};

float applyEase(Ease kind, float t);
// The curve of the same motion played backwards: In <-> Out.
Ease mirroredEase(Ease kind);
const char* easeName(Ease kind);

class EaseAction : public ActionInterval {
public:
    static Ptr<EaseAction> create(Ease kind, const Ptr<FiniteTimeAction>& action);
    EaseAction(Ease kind, Ptr<FiniteTimeAction> action);

    Ptr<FiniteTimeAction> copy() const override;
    // The reversed inner action under the mirrored curve.
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Ease kind() const { return kind_; }

private:
    Ease kind_;
    Ptr<FiniteTimeAction> inner_;
};

}  // namespace engine
