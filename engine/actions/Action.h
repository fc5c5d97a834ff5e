#pragma once
// Actions: timed changes of a node, run by the ActionManager once per frame.
//
// Every action is counted (make<T>, Ptr<T>). The ActionManager holds the
// running action and its node, so an action never outlives its target and a
// removed node keeps animating until its actions end or it is cleaned up.
// An action object runs in one place at a time: to run "the same" animation
// on two nodes, run copies (copy()).
//
// Time: a finite action is advanced by whole frame deltas in step(); it maps
// its elapsed time onto update(t) with t in 0..1, and t = 1 exactly when the
// elapsed time reaches the duration, so every action ends on its end value.
// Composites (Sequence, Spawn, Repeat, eases) only call update(t) of their
// children, so time left over inside a frame flows on to the next child.
#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

class Node;
class FiniteTimeAction;

inline constexpr int kInvalidActionTag = -1;

// Durations are summed from float frame deltas; an action whose elapsed time
// is within this of its duration counts as finished, so ten 0.1 s steps
// end inside one 1.0 s frame.
inline constexpr double kActionTimeEpsilon = 1e-5;

class Action : public Ref {
public:
    ~Action() override = default;

    virtual Ptr<Action> clone() const = 0;

    // Called by the ActionManager (and by composites for their children).
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // Changes at every start and stop. A composite compares it around a
    // child's update: if it changed, a callback stopped or restarted this
    // action and the composite must not touch its old state any more.
    uint32_t runStamp() const { return runStamp_; }

    Node* target_ = nullptr;  // the ActionManager holds the node

private:
    int tag_ = kInvalidActionTag;
    uint32_t runStamp_ = 0;
};

// An action with a known duration; the only kind that Sequence, Spawn,
// Repeat and the eases accept.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

    Ptr<Action> clone() const final;
    virtual Ptr<FiniteTimeAction> copy() const = 0;
    // Default: the same action played backwards in time (ReverseTime).
    virtual Ptr<FiniteTimeAction> reverse() const;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

    // t = 0 at the start, exactly 1 at the end; eases may pass values
    // outside 0..1 in between.
    virtual void update(float t) = 0;

protected:
    explicit FiniteTimeAction(float duration);

private:
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

// Base for timed actions, including custom ones: override update(t) and
// copy() (and reverse() when playing backwards is not the reverse).
class ActionInterval : public FiniteTimeAction {
protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
};

// Zero-duration action: does its work once, on its first update after a start.
class ActionInstant : public FiniteTimeAction {
public:
    Ptr<FiniteTimeAction> reverse() const override { return copy(); }
    void startWithTarget(Node* target) override;
    void update(float t) final;

protected:
    ActionInstant() : FiniteTimeAction(0.f) {}
    virtual void execute() = 0;

private:
    bool fired_ = false;
};

// Frame deltas below zero (or not a number) count as no time.
float sanitizeDelta(float dt);

}  // namespace engine
