#pragma once
// Repeat runs an action a number of times back to back (time left over at
// the end of one round flows into the next); RepeatForever never ends and
// only stops when stopped.
#include "engine/actions/Action.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Ptr<Repeat> create(const Ptr<FiniteTimeAction>& action, int times);
    Repeat(Ptr<FiniteTimeAction> action, int times);

    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Ptr<FiniteTimeAction> inner_;
    int times_;
    int finishedRounds_ = 0;
    bool innerStarted_ = false;
};

class RepeatForever : public Action {
public:
    static Ptr<RepeatForever> create(const Ptr<FiniteTimeAction>& action);
    explicit RepeatForever(Ptr<FiniteTimeAction> action);

    Ptr<Action> clone() const override;
    Ptr<RepeatForever> reverse() const;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    Ptr<FiniteTimeAction> inner_;
    double elapsed_ = 0;
};

}  // namespace engine
