#pragma once
// Opacity changes (0..255) from the node's opacity when the action starts.
// FadeIn is a FadeTo 255 and FadeOut a FadeTo 0; each reverses to the other.
#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static Ptr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);

    Ptr<FiniteTimeAction> copy() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t endOpacity() const { return end_; }

private:
    float start_ = 255.f;
    uint8_t end_;
};

class FadeIn : public FadeTo {
public:
    static Ptr<FadeIn> create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static Ptr<FadeOut> create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
};

}  // namespace engine
