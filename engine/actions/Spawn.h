#pragma once
// Runs actions side by side on one node; lasts as long as the longest.
// A child that ends early gets its final update and is left alone after.
#include "engine/actions/ActionGroup.h"

namespace engine {

class Spawn : public ActionGroup<Spawn> {
public:
    explicit Spawn(ActionList actions);

    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<bool> running_;
};

}  // namespace engine
