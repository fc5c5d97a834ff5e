/*
 * Moves a fractional play head over whole frames and poses the target's tree from the keyed
 * tracks. startRange sets the range and shows its first frame, step enters each frame the head has
 * reached, and fireFrame runs that frame's callbacks. startRange, gotoFrameAndPause,
 * startWithTarget and stop each bump generation_, which is how fireFrame notices that a callback
 * changed playback and makes step return at once. The data is shared and const, so copies can play
 * it independently.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/layout/NodePath.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Frame deltas are floats: 1/60 s at 60 frames per second must land on the
// next frame, not a hair before it.
constexpr double kFrameEpsilon = 1e-4;

}  // namespace

Ptr<Timeline> Timeline::create(std::shared_ptr<const TimelineData> data) { return make<Timeline>(std::move(data)); }

// Null data becomes an empty TimelineData, so data_ can be read without checks. speed_ is
// initialised from data_, which works because data_ is declared first.
Timeline::Timeline(std::shared_ptr<const TimelineData> data)
    : data_(data ? std::move(data) : std::make_shared<const TimelineData>()), speed_(data_->speed) {}

Ptr<Timeline> Timeline::copy() const {
    Ptr<Timeline> t = make<Timeline>(data_);
    t->speed_ = speed_;
    return t;
}

// Testing for above 0 also turns NaN into 0.
void Timeline::setTimeSpeed(float speed) { speed_ = speed > 0.f ? speed : 0.f; }

void Timeline::play(const std::string& animationName, bool loop) {
    const TimelineAnimation* a = data_->findAnimation(animationName);
    if (!a) {
        logOnce("timeline animation " + animationName, "timeline: no animation \"" + animationName + "\"");
        return;
    }
    startRange(a->start, a->end, loop);
}

void Timeline::gotoFrameAndPlay(int frame, bool loop) { startRange(frame, data_->duration, loop); }

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) { startRange(startFrame, endFrame, loop); }

void Timeline::startRange(int startFrame, int endFrame, bool loop) {
    ++generation_;
    // A range of -5 to 3 becomes 0 to 3, and 10 to 4 becomes the single frame 10.
    start_ = std::max(0, startFrame);
    end_ = std::max(start_, endFrame);
    loop_ = loop;
    current_ = next_ = start_;
    position_ = start_;
    playing_ = true;
    shown_ = true;
    applyFrame(start_);
}

void Timeline::gotoFrameAndPause(int frame) {
    ++generation_;
    playing_ = false;
    current_ = std::max(0, frame);
    shown_ = true;
    applyFrame(current_);
}

void Timeline::jumpToAnimationEnd(const std::string& animationName) {
    if (const TimelineAnimation* a = data_->findAnimation(animationName)) {
        gotoFrameAndPause(a->end);
        return;
    }
    logOnce("timeline animation " + animationName, "timeline: no animation \"" + animationName + "\"");
}

void Timeline::setAnimationEndCallback(const std::string& animationName, Callback fn) {
    auto it = std::find_if(animationEnd_.begin(), animationEnd_.end(),
                           [&](const auto& entry) { return entry.first == animationName; });
    if (it != animationEnd_.end()) animationEnd_.erase(it);
    if (fn) animationEnd_.emplace_back(animationName, std::move(fn));
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++generation_;
    // A frame chosen before the timeline had a target could not be applied then, so it is shown
    // now.
    if (shown_) applyFrame(current_);
}

void Timeline::stop() {
    Action::stop();
    ++generation_;
    playing_ = false;
}

void Timeline::step(float dt) {
    if (!playing_ || !target_) return;
    const Ptr<Timeline> keep(this);  // a callback may drop the last outside handle
    position_ += static_cast<double>(sanitizeDelta(dt)) * data_->frameRate * speed_;
    // From position 0 at 60 frames per second and speed 1, a first step of 1/60 s moves the head
    // to 1 and enters frames 0 and 1.
    while (static_cast<double>(next_) <= position_ + kFrameEpsilon) {
        const int frame = next_;
        current_ = frame;
        if (frame != end_) {
            next_ = frame + 1;
        } else if (loop_) {
            next_ = start_;
            // One pass is end - start + 1 frames long. Looping 0 to 3, entering 3 at position 3.5
            // leaves the head at -0.5, so frame 0 comes half a frame later. Even a one-frame range
            // moves the head back by 1, so the while loop still ends.
            position_ -= end_ - start_ + 1;
        } else {
            playing_ = false;  // end callbacks already see a stopped timeline
        }
        if (!fireFrame(frame)) return;
        if (!playing_) break;
    }
    applyFrame(current_);
}

bool Timeline::fireFrame(int frame) {
    // The binary search needs events sorted by frame, as readEvents leaves them.
    const auto first = std::lower_bound(data_->events.begin(), data_->events.end(), frame,
                                        [](const TimelineEventKey& e, int f) { return e.frame < f; });
    const bool hasEvents = first != data_->events.end() && first->frame == frame;
    const bool isEnd = frame == end_ && lastFrame_;
    bool endsAnimation = false;
    for (const auto& [name, fn] : animationEnd_) {
        const TimelineAnimation* a = data_->findAnimation(name);
        endsAnimation = endsAnimation || (a && a->end == frame);
    }
    // With nothing to call, the tracks are not applied here; step does it once, after the last
    // frame it enters.
    if (!hasEvents && !isEnd && !endsAnimation) return true;

    // Handlers see the tree as it is at the frame they belong to.
    applyFrame(frame);
    const uint32_t generation = generation_;
    for (auto e = first; e != data_->events.end() && e->frame == frame; ++e) {
        if (!frameEvent_) break;
        const FrameEventCallback fn = frameEvent_;  // the handler may replace itself
        fn({e->name, frame, e->node.empty() ? nullptr : findChildByPath(target_, e->node)});
        if (generation != generation_) return false;
    }
    // Copied: a handler may add or clear end callbacks.
    const auto ends = animationEnd_;
    for (const auto& [name, fn] : ends) {
        const TimelineAnimation* a = data_->findAnimation(name);
        if (!a || a->end != frame) continue;
        fn();
        if (generation != generation_) return false;
    }
    // lastFrame_ is tested again because a handler above may have set or cleared it.
    if (frame == end_ && lastFrame_) {
        const Callback fn = lastFrame_;
        fn();
        if (generation != generation_) return false;
    }
    return true;
}

void Timeline::applyFrame(int frame) const {
    if (!target_) return;
    for (const TimelineNodeTracks& group : data_->nodes) {
        Node* node = findChildByPath(target_, group.path);
        if (!node) {
            // A missing node costs only its own tracks; the other groups still animate.
            logOnce("timeline node " + group.path, "timeline: no node \"" + group.path + "\" to animate");
            continue;
        }
        for (const TimelineTrack& track : group.tracks) track.apply(*node, frame);
    }
}

}  // namespace engine
