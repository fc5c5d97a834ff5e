#pragma once
// Runs actions side by side on one node; lasts as long as the longest.
// A child that ends early gets its final update and is left alone after.
#include "engine/actions/ActionList.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    static Ptr<Spawn> create(ActionList actions);
    template <class... Ts>
    static Ptr<Spawn> create(const Ptr<Ts>&... actions) {
        return create(ActionList{actions...});
    }
    explicit Spawn(ActionList actions);

    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Checked {};
    Spawn(ActionList actions, Checked);

    ActionList children_;
    std::vector<bool> running_;
};

}  // namespace engine
