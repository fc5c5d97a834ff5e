/*
 * Maps one progress value onto a row of children. The constructor stores the time at which each
 * child ends; update turns progress into seconds, finishes children whose end has come and gives
 * the current one its own share. The position is kept between updates, so startWithTarget has to
 * rewind it before a run.
 */
#include "engine/actions/Sequence.h"

#include <utility>

namespace engine {
namespace {

float totalDuration(const ActionList& actions) {
    double sum = 0;
    for (const auto& a : actions) sum += a->getDuration();
    return static_cast<float>(sum);
}

}  // namespace

Sequence::Sequence(ActionList actions) : ActionGroup(std::move(actions), "Sequence", totalDuration) {
    double end = 0;
    for (const auto& a : children_) {
        end += a->getDuration();
        ends_.push_back(end);
    }
}

Ptr<FiniteTimeAction> Sequence::reverse() const {
    ActionList reversed;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) reversed.push_back((*it)->reverse());
    return create(std::move(reversed));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Earlier children were stopped as they ended and later ones have not started in this run, so
    // just the current one is stopped.
    if (currentStarted_ && current_ < children_.size()) children_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const uint32_t run = runStamp();
    const double now = t == 1.f ? getDuration() : static_cast<double>(t) * getDuration();
    while (target_ && current_ < children_.size()) {
        FiniteTimeAction& child = *children_[current_];
        if (!currentStarted_) {
            child.startWithTarget(target_);
            currentStarted_ = true;
        }
        const double end = ends_[current_];
        // The last child ends only at t = 1, so an overshooting ease
        // (back, elastic) carries it past its end value and back.
        const bool last = current_ + 1 == children_.size();
        // A child without length ends at once, which also keeps the division below away from zero.
        const bool reached = t == 1.f || child.getDuration() <= 0.f || (!last && now + kActionTimeEpsilon >= end);
        if (!reached) {
            // With children of 1 s and 2 s, t = 0.5 gives now = 1.5: the first ends, the second
            // begins at 3 - 2 = 1 and gets 0.25.
            const double begin = end - child.getDuration();
            child.update(static_cast<float>((now - begin) / child.getDuration()));
            return;
        }
        child.update(1.f);
        if (runStamp() != run) return;  // a callback stopped or restarted this sequence
        child.stop();
        currentStarted_ = false;
        ++current_;
    }
}

}  // namespace engine
