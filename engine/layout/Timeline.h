#pragma once
// Plays a layout's timeline on a node tree. It is an engine action: run it
// on the node its track paths are relative to (the layout root, or any tree
// with the same child names), and it advances with the action update and
// stops with the node's cleanup. It never finishes on its own; after a
// played range ends it stays on the node, paused at the last frame, ready
// for the next play().
//
// Frames are whole numbers. A played range [start, end] enters every frame
// once per pass, in order, whatever the frame delta: frame events, the
// animation-end callbacks of animations ending at that frame, then the
// last-frame callback (at `end`) fire exactly once per entered frame. The
// frame a play starts on is entered on the next step, so callbacks set
// right after play() still hear it. A callback that plays, pauses or stops
// this timeline ends the current step there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/layout/TimelineData.h"

namespace engine {

struct TimelineFrameEvent {
    std::string name;
    int frame = 0;
    Node* node = nullptr;  // the event's node when the file names one and it exists
};

class Timeline : public Action {
public:
    using FrameEventCallback = std::function<void(const TimelineFrameEvent&)>;
    using Callback = std::function<void()>;

    static Ptr<Timeline> create(std::shared_ptr<const TimelineData> data);
    explicit Timeline(std::shared_ptr<const TimelineData> data);

    // Same data and speed, fresh playback, no callbacks; runs on another tree.
    Ptr<Timeline> copy() const;
    Ptr<Action> clone() const override { return copy(); }

    // --- playing ---
    // A named animation; an unknown name is logged and changes nothing.
    void play(const std::string& animationName, bool loop);
    // From `frame` to the timeline's duration.
    void gotoFrameAndPlay(int frame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Shows `frame` and stops there (no events fire).
    void gotoFrameAndPause(int frame);
    // Shows the end frame of the animation and stops (unknown name: logged).
    void jumpToAnimationEnd(const std::string& animationName);

    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int getCurrentFrame() const { return current_; }
    // The range being (or last) played.
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getDuration() const { return data_->duration; }
    float getFrameRate() const { return data_->frameRate; }
    float getTimeSpeed() const { return speed_; }
    void setTimeSpeed(float speed);  // below 0 counts as 0

    bool hasAnimation(const std::string& name) const { return data_->findAnimation(name) != nullptr; }
    // nullptr when there is no such animation.
    const TimelineAnimation* getAnimation(const std::string& name) const { return data_->findAnimation(name); }
    const TimelineData& data() const { return *data_; }

    // --- callbacks (nullptr clears) ---
    void setFrameEventCallback(FrameEventCallback fn) { frameEvent_ = std::move(fn); }
    void setLastFrameCallback(Callback fn) { lastFrame_ = std::move(fn); }
    void setAnimationEndCallback(const std::string& animationName, Callback fn);

    // --- action ---
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    void startRange(int startFrame, int endFrame, bool loop);
    void applyFrame(int frame) const;
    // Fires what belongs to an entered frame; false when a callback
    // replayed, paused or stopped the timeline.
    bool fireFrame(int frame);

    std::shared_ptr<const TimelineData> data_;
    float speed_;
    int start_ = 0;
    int end_ = 0;
    int current_ = 0;
    int next_ = 0;         // next frame to enter
    double position_ = 0;  // play head in frames, fractional
    bool playing_ = false;
    bool loop_ = false;
    bool shown_ = false;       // a frame was chosen: apply it when started on a node
    uint32_t generation_ = 0;  // bumped by every play, pause and stop
    FrameEventCallback frameEvent_;
    Callback lastFrame_;
    std::vector<std::pair<std::string, Callback>> animationEnd_;
};

}  // namespace engine
