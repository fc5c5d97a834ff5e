#pragma once
// Runs actions one after another. A child starts only when the sequence
// reaches it (so a MoveTo starts from where the previous child left the
// node); a child that ends inside a frame hands the rest of that frame's
// time to the next one, and instant children run when reached, in order.
#include "engine/actions/ActionList.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    static Ptr<Sequence> create(ActionList actions);
    template <class... Ts>
    static Ptr<Sequence> create(const Ptr<Ts>&... actions) {
        return create(ActionList{actions...});
    }
    explicit Sequence(ActionList actions);

    Ptr<FiniteTimeAction> copy() const override;
    // The reversed children in reverse order.
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Checked {};
    Sequence(ActionList actions, Checked);

    ActionList children_;
    std::vector<double> ends_;  // running sum of the children's durations
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
