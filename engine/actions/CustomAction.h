#pragma once
// A timed action whose update is a function of the target and the progress
// t (0..1, exactly 1 at the end). For one-off motions; a motion used in
// several places reads better as its own ActionInterval subclass.
#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class CustomAction : public ActionInterval {
public:
    using UpdateFn = std::function<void(Node* target, float t)>;
    static Ptr<CustomAction> create(float duration, UpdateFn fn);
    CustomAction(float duration, UpdateFn fn);

    // Copies share the function (and so anything it captured).
    Ptr<FiniteTimeAction> copy() const override;
    void update(float t) override;

private:
    UpdateFn fn_;
};

}  // namespace engine
