/*
 * Drives several children from one shared clock. Starting marks each child as running; update
 * converts progress to seconds, scales that to each child's own duration and stops those that have
 * ended. The running_ flags decide who still gets updates and who needs a stop when the whole
 * group is stopped early.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

float longestDuration(const ActionList& actions) {
    float longest = 0.f;
    for (const auto& a : actions) longest = std::max(longest, a->getDuration());
    return longest;
}

}  // namespace

// running_ takes its size from children_, because the actions parameter has already been moved
// into the base class.
Spawn::Spawn(ActionList actions)
    : ActionGroup(std::move(actions), "Spawn", longestDuration), running_(children_.size(), false) {}

Ptr<FiniteTimeAction> Spawn::reverse() const {
    ActionList reversed;
    for (const auto& a : children_) reversed.push_back(a->reverse());
    return create(std::move(reversed));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->startWithTarget(target);
        running_[i] = true;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (running_[i]) children_[i]->stop();
        running_[i] = false;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const uint32_t run = runStamp();
    const double now = t == 1.f ? getDuration() : static_cast<double>(t) * getDuration();
    for (size_t i = 0; i < children_.size(); ++i) {
        // An ended child must not write its end value again over later changes to the node.
        if (!running_[i]) continue;
        FiniteTimeAction& child = *children_[i];
        const float duration = child.getDuration();
        // The longest children end only at t = 1, so an overshooting ease
        // (back, elastic) carries them past their end values and back.
        const bool longest = duration >= getDuration();
        // With children of 1 s and 4 s, t = 0.5 gives now = 2: the first ends with 1, the second
        // gets 2 / 4 = 0.5.
        const bool ended = t == 1.f || duration <= 0.f || (!longest && now + kActionTimeEpsilon >= duration);
        child.update(ended ? 1.f : static_cast<float>(now / duration));
        // Going on would stop children and clear flags that may belong to a new run.
        if (runStamp() != run) return;  // a callback stopped or restarted this spawn
        if (ended) {
            child.stop();
            running_[i] = false;
        }
    }
}

}  // namespace engine
