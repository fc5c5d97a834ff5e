#pragma once
// Keeps its node at a fixed displacement from another node, every frame:
// effects that must stay on a moving board item ride on it this way
// rather than being parented to it (the item's picture may be swapped or
// hidden while the effect plays). The follower holds a handle to its
// target, so a target that leaves the scene first never dangles; a
// follower whose target is cleared stays where it is.
#include "engine/core/Node.h"

class ComFollow : public engine::Component {
public:
    static constexpr const char* kName = "FollowComponent";

    static engine::Ptr<ComFollow> create();
    ComFollow() : Component(kName) {}

    void setTarget(engine::Node* target) { target_ = engine::Ptr<engine::Node>(target); }
    engine::Node* getTarget() const { return target_.get(); }
    void setDisplacement(engine::Vec2 d) { displacement_ = d; }
    engine::Vec2 getDisplacement() const { return displacement_; }

    void update(float dt) override;
    engine::Ptr<engine::Component> clone() const override;

private:
    engine::Ptr<engine::Node> target_;
    engine::Vec2 displacement_{0.f, 0.f};
};
