#pragma once
// Moves in the parent's space. MoveTo goes from wherever the node is when
// the action starts; MoveBy adds its delta incrementally, so two MoveBy on
// one node (say x linear and y back-in) both apply.
#include "engine/actions/Action.h"
#include "engine/actions/RelativeTrack.h"
#include "engine/core/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static Ptr<MoveTo> create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position);

    Ptr<FiniteTimeAction> copy() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_{};
    Vec2 end_;
};

class MoveBy : public ActionInterval {
public:
    static Ptr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta);

    Ptr<FiniteTimeAction> copy() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_;
    RelativeTrack x_, y_;
};

}  // namespace engine
