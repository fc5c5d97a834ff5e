#pragma once
// Plays another finite action backwards in time: update(t) drives the inner
// action with 1 - t. The default reverse of actions with no natural inverse.
#include "engine/actions/Action.h"

namespace engine {

class ReverseTime : public ActionInterval {
public:
    static Ptr<ReverseTime> create(const Ptr<FiniteTimeAction>& inner);
    explicit ReverseTime(Ptr<FiniteTimeAction> inner);

    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Ptr<FiniteTimeAction> inner_;
};

}  // namespace engine
