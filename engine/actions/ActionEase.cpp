/*
 * Bends the time of another finite action without changing its duration. EaseAction is stepped
 * like any timed action, but its update sends the fraction through applyEase and passes the result
 * to the inner action's update. The inner action is started and stopped along with the wrapper,
 * and its own step is not used here. applyEase fixes both ends and leaves the rest to curve;
 * reversing pairs the mirrored curve with the reversed inner action.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/actions/DelayTime.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// The polynomial families differ only in the power.
float powerIn(float t, float p) { return std::pow(t, p); }
// The in curve turned half a turn: 1 - in(1 - t). With p = 2, t = 0.5 gives 0.75.
float powerOut(float t, float p) { return 1.f - std::pow(1.f - t, p); }
// The factor 2^(p - 1) makes the first half end on 0.5, where the second begins. With p = 3, t =
// 0.25 gives 4 * 0.015625 = 0.0625.
float powerInOut(float t, float p) {
    if (t < 0.5f) return std::pow(2.f, p - 1.f) * std::pow(t, p);
    return 1.f - std::pow(2.f - 2.f * t, p) / 2.f;
}

// Four parabolas joined end to end. Since n = d * d, the first reaches 1 at t = 1 / d; the others
// dip to 0.75, 0.9375 and 0.984375 between touches of 1. For t = 0.5 the second applies: 7.5625 *
// 0.04545^2 + 0.75 = 0.7656.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine wave that grows towards the end. The quarter-period shift makes it exactly one at t = 1,
// but t = 0 gives about -0.0005, which is why applyEase pins the ends.
float elasticIn(float t, float period) {
    float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - period / 4.f) * 2.f * kPi / period);
}

// Mirror of elasticIn: it overshoots and then settles. With period 0.3, t = 0.15 gives about
// 1.354.
float elasticOut(float t, float period) {
    return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * 2.f * kPi / period) + 1.f;
}

float curve(Ease kind, float t) {
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::SineIn: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::SineOut: return std::sin(t * kPi / 2.f);
        case Ease::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::QuadIn: return powerIn(t, 2);
        case Ease::QuadOut: return powerOut(t, 2);
        case Ease::QuadInOut: return powerInOut(t, 2);
        case Ease::CubicIn: return powerIn(t, 3);
        case Ease::CubicOut: return powerOut(t, 3);
        case Ease::CubicInOut: return powerInOut(t, 3);
        case Ease::QuartIn: return powerIn(t, 4);
        case Ease::QuartOut: return powerOut(t, 4);
        case Ease::QuartInOut: return powerInOut(t, 4);
        case Ease::QuintIn: return powerIn(t, 5);
        case Ease::QuintOut: return powerOut(t, 5);
        case Ease::QuintInOut: return powerInOut(t, 5);
        case Ease::ExpoIn: return std::pow(2.f, 10.f * (t - 1.f));
        case Ease::ExpoOut: return 1.f - std::pow(2.f, -10.f * t);
        case Ease::ExpoInOut:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        // Goes below zero before rising: t = 0.5 gives about -0.088, so the inner action first
        // moves backwards.
        case Ease::BackIn: return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::BackOut: {
            float u = t - 1.f;
            return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
        }
        case Ease::BackInOut: {
            constexpr float s = kBack * 1.525f;
            float u = 2.f * t;
            if (u < 1.f) return u * u * ((s + 1.f) * u - s) / 2.f;
            // Moves the second half from 1..2 to -1..0, the range the out form expects.
            u -= 2.f;
            return (u * u * ((s + 1.f) * u + s) + 2.f) / 2.f;
        }
        case Ease::ElasticIn: return elasticIn(t, kElasticPeriod);
        case Ease::ElasticOut: return elasticOut(t, kElasticPeriod);
        case Ease::ElasticInOut: {
            constexpr float period = kElasticPeriod * 1.5f;
            float u = 2.f * t;
            if (u < 1.f) return elasticIn(u, period) / 2.f;
            // The halves meet at 0.5, because elasticIn(1) is 1 and elasticOut(0) is 0.
            return (elasticOut(u - 1.f, period) + 1.f) / 2.f;
        }
        case Ease::BounceIn: return 1.f - bounceOut(1.f - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut:
            return t < 0.5f ? (1.f - bounceOut(1.f - 2.f * t)) / 2.f : (1.f + bounceOut(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enumerators, which then acts as linear.
    return t;
}

}  // namespace

float applyEase(Ease kind, float t) {
    // Pin the ends: expo and elastic only approach them.
    if (t == 0.f) return 0.f;
    // An exact test is enough, because FiniteTimeAction::step passes a literal 1 on its last
    // update. Values outside 0..1 from an outer ease go on to the curve.
    if (t == 1.f) return 1.f;
    return curve(kind, t);
}

Ease mirroredEase(Ease kind) {
    switch (kind) {
        case Ease::SineIn: return Ease::SineOut;
        case Ease::SineOut: return Ease::SineIn;
        case Ease::QuadIn: return Ease::QuadOut;
        case Ease::QuadOut: return Ease::QuadIn;
        case Ease::CubicIn: return Ease::CubicOut;
        case Ease::CubicOut: return Ease::CubicIn;
        case Ease::QuartIn: return Ease::QuartOut;
        case Ease::QuartOut: return Ease::QuartIn;
        case Ease::QuintIn: return Ease::QuintOut;
        case Ease::QuintOut: return Ease::QuintIn;
        case Ease::ExpoIn: return Ease::ExpoOut;
        case Ease::ExpoOut: return Ease::ExpoIn;
        case Ease::BackIn: return Ease::BackOut;
        case Ease::BackOut: return Ease::BackIn;
        case Ease::ElasticIn: return Ease::ElasticOut;
        case Ease::ElasticOut: return Ease::ElasticIn;
        case Ease::BounceIn: return Ease::BounceOut;
        case Ease::BounceOut: return Ease::BounceIn;
        default: return kind;  // linear and the in-out curves are symmetric
    }
}

const char* easeName(Ease kind) {
    switch (kind) {
        case Ease::Linear: return "Linear";
        case Ease::SineIn: return "SineIn";
        case Ease::SineOut: return "SineOut";
        case Ease::SineInOut: return "SineInOut";
        case Ease::QuadIn: return "QuadIn";
        case Ease::QuadOut: return "QuadOut";
        case Ease::QuadInOut: return "QuadInOut";
        case Ease::CubicIn: return "CubicIn";
        case Ease::CubicOut: return "CubicOut";
        case Ease::CubicInOut: return "CubicInOut";
        case Ease::QuartIn: return "QuartIn";
        case Ease::QuartOut: return "QuartOut";
        case Ease::QuartInOut: return "QuartInOut";
        case Ease::QuintIn: return "QuintIn";
        case Ease::QuintOut: return "QuintOut";
        case Ease::QuintInOut: return "QuintInOut";
        case Ease::ExpoIn: return "ExpoIn";
        case Ease::ExpoOut: return "ExpoOut";
        case Ease::ExpoInOut: return "ExpoInOut";
        case Ease::BackIn: return "BackIn";
        case Ease::BackOut: return "BackOut";
        case Ease::BackInOut: return "BackInOut";
        case Ease::ElasticIn: return "ElasticIn";
        case Ease::ElasticOut: return "ElasticOut";
        case Ease::ElasticInOut: return "ElasticInOut";
        case Ease::BounceIn: return "BounceIn";
        case Ease::BounceOut: return "BounceOut";
        case Ease::BounceInOut: return "BounceInOut";
    }
    return "?";
}

Ptr<EaseAction> EaseAction::create(Ease kind, const Ptr<FiniteTimeAction>& action) {
    return make<EaseAction>(kind, action);
}

// The base is initialised before the members, so the duration is read before the pointer is moved
// away.
EaseAction::EaseAction(Ease kind, Ptr<FiniteTimeAction> action)
    : ActionInterval(action ? action->getDuration() : 0.f), kind_(kind), inner_(std::move(action)) {
    // Keeps inner_ non-null, so the other methods use it without checking.
    if (!inner_) {
        logLine("EaseAction: null action replaced by no-op");
        inner_ = DelayTime::create(0.f);
    }
}

// The inner action is copied too, since one action object can run in only one place at a time.
Ptr<FiniteTimeAction> EaseAction::copy() const { return create(kind_, inner_->copy()); }

Ptr<FiniteTimeAction> EaseAction::reverse() const { return create(mirroredEase(kind_), inner_->reverse()); }

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    // Skips an inner action that has no target, being not yet started or already stopped.
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

// Back and elastic curves can pass values outside 0..1, so the inner update must accept them.
void EaseAction::update(float t) { inner_->update(applyEase(kind_, t)); }

}  // namespace engine
