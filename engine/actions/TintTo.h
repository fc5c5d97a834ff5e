#pragma once
// Colour change from the node's colour when the action starts.
#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static Ptr<TintTo> create(float duration, Color3 color);
    TintTo(float duration, Color3 color);

    Ptr<FiniteTimeAction> copy() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3 start_{};
    Color3 end_;
};

}  // namespace engine
