#pragma once
// Zero-duration actions that run when a sequence reaches them.
#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function. The function may run, stop or start actions on any
// node, including the one running this call.
class CallFunc : public ActionInstant {
public:
    static Ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    Ptr<FiniteTimeAction> copy() const override { return create(fn_); }

protected:
    void execute() override;

private:
    std::function<void()> fn_;
};

// Removes the node from its parent with cleanup (its actions and callbacks
// stop). The node itself lives on while anything still holds it.
class RemoveSelf : public ActionInstant {
public:
    static Ptr<RemoveSelf> create() { return make<RemoveSelf>(); }
    Ptr<FiniteTimeAction> copy() const override { return create(); }

protected:
    void execute() override;
};

class Show : public ActionInstant {
public:
    static Ptr<Show> create() { return make<Show>(); }
    Ptr<FiniteTimeAction> copy() const override { return create(); }
    Ptr<FiniteTimeAction> reverse() const override;

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Ptr<Hide> create() { return make<Hide>(); }
    Ptr<FiniteTimeAction> copy() const override { return create(); }
    Ptr<FiniteTimeAction> reverse() const override { return Show::create(); }

protected:
    void execute() override;
};

}  // namespace engine
