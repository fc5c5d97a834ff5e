#pragma once
// Runs actions one after another. A child starts only when the sequence
// reaches it (so a MoveTo starts from where the previous child left the
// node); a child that ends inside a frame hands the rest of that frame's
// time to the next one, and instant children run when reached, in order.
#include "engine/actions/ActionGroup.h"

namespace engine {

class Sequence : public ActionGroup<Sequence> {
public:
    explicit Sequence(ActionList actions);

    // The reversed children in reverse order.
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<double> ends_;  // running sum of the children's durations
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
