#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/actions/DelayTime.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// A null inner action would crash the first update; wait instead.
Ptr<FiniteTimeAction> orNothing(Ptr<FiniteTimeAction> action, const char* owner) {
    if (action) return action;
    logLine(std::string(owner) + ": null action replaced by no-op");
    return DelayTime::create(0.f);
}

// Bounds the work of one frame when a tiny round meets a huge delta.
constexpr int kMaxRoundsPerStep = 1000;

}  // namespace

Ptr<Repeat> Repeat::create(const Ptr<FiniteTimeAction>& action, int times) { return make<Repeat>(action, times); }

Repeat::Repeat(Ptr<FiniteTimeAction> action, int times)
    : ActionInterval(action && times > 0 ? action->getDuration() * static_cast<float>(times) : 0.f),
      inner_(orNothing(std::move(action), "Repeat")),
      times_(times > 0 ? times : 0) {}

Ptr<FiniteTimeAction> Repeat::copy() const { return create(inner_->copy(), times_); }

Ptr<FiniteTimeAction> Repeat::reverse() const { return create(inner_->reverse(), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finishedRounds_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const uint32_t run = runStamp();
    const double round = inner_->getDuration();
    const double now = t == 1.f ? getDuration() : static_cast<double>(t) * getDuration();
    while (target_ && finishedRounds_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        const double roundEnd = round * (finishedRounds_ + 1);
        // The last round ends only at t = 1: an overshooting ease
        // (back, elastic) must carry it past its end value and back.
        const bool last = finishedRounds_ + 1 == times_;
        const bool ended = t == 1.f || round <= 0 || (!last && now + kActionTimeEpsilon >= roundEnd);
        if (!ended) {
            inner_->update(static_cast<float>((now - (roundEnd - round)) / round));
            return;
        }
        inner_->update(1.f);
        if (runStamp() != run) return;  // a callback stopped or restarted this repeat
        inner_->stop();
        innerStarted_ = false;
        ++finishedRounds_;
    }
}

Ptr<RepeatForever> RepeatForever::create(const Ptr<FiniteTimeAction>& action) { return make<RepeatForever>(action); }

RepeatForever::RepeatForever(Ptr<FiniteTimeAction> action) : inner_(orNothing(std::move(action), "RepeatForever")) {}

Ptr<Action> RepeatForever::clone() const { return create(inner_->copy()); }

Ptr<RepeatForever> RepeatForever::reverse() const { return create(inner_->reverse()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    const uint32_t run = runStamp();
    const double round = inner_->getDuration();
    elapsed_ += sanitizeDelta(dt);
    // A zero-length round (say a lone CallFunc) runs once per frame.
    int rounds = 0;
    while (round <= 0 || elapsed_ + kActionTimeEpsilon >= round) {
        inner_->update(1.f);
        if (runStamp() != run) return;  // a callback stopped or restarted this action
        inner_->stop();
        inner_->startWithTarget(target_);
        if (round <= 0) {
            elapsed_ = 0;
            return;
        }
        elapsed_ = std::max(0.0, elapsed_ - round);
        if (++rounds >= kMaxRoundsPerStep) elapsed_ = std::fmod(elapsed_, round);
    }
    inner_->update(static_cast<float>(elapsed_ / round));
}

}  // namespace engine
