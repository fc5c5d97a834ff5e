#pragma once
// Scale changes. ScaleTo starts from the node's scale when it starts;
// ScaleBy multiplies it by a factor and, like MoveBy, composes with other
// scale changes made while it runs.
#include "engine/actions/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static Ptr<ScaleTo> create(float duration, float scale);
    static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);

    Ptr<FiniteTimeAction> copy() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1.f, startY_ = 1.f;
    float endX_, endY_;
};

class ScaleBy : public ActionInterval {
public:
    static Ptr<ScaleBy> create(float duration, float factor);
    static Ptr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY);

    Ptr<FiniteTimeAction> copy() const override;
    // 1 / factor; a zero factor cannot be undone and reverses to no change.
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // One axis: writes base * factor(t), rebasing when someone else changed it.
    struct Track {
        float base = 1.f, lastFactor = 1.f, lastWritten = 1.f;
        void start(float current);
        float next(float current, float factor);
    };

    float factorX_, factorY_;
    Track x_, y_;
};

}  // namespace engine
