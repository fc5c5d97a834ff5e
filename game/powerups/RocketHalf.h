#pragma once
// One half of a fired rocket: a sprite hanging on the rocket's sprite, hidden
// until firing, with a fire trail (and the trail's line of stars) on the edge
// where the two halves meet. The half also runs the rocket's delayed cell
// explosions, so they stop when the rocket's sprite goes.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"

class RocketHalf {
public:
    // Once per rocket: the half's picture at `home` inside the rocket sprite,
    // its trail at `trailAnchor` in the half's own space, both idle.
    void Build(engine::Sprite& rocket, const std::string& picture, engine::Vec2 home, engine::Vec2 trailAnchor);
    bool IsBuilt() const { return static_cast<bool>(sprite); }

    void Show(bool visible);
    // Starts the trail and its child again from nothing.
    void StartTrail();
    void StopTrail();
    // Idle again: at home, hidden, trail stopped, nothing pending.
    void GoHome();
    void Fly(engine::Vec2 delta, float seconds);

    engine::Sprite* get_Sprite() const { return sprite.get(); }
    engine::ParticleSystem* get_Trail() const { return trail.get(); }
    engine::Vec2 get_Home() const { return home; }

private:
    engine::Ptr<engine::Sprite> sprite;
    engine::Ptr<engine::ParticleSystem> trail;
    engine::Vec2 home;
};
