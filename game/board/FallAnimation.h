#pragma once
// One item's fall through the cells it has been moved into, with its own
// speed: 600 points per second at the start, 4000 more per second each
// second, at most 3000. Cells added while the fall runs only lengthen the
// path, so a column that keeps dropping lands once, at its final cell.
//
// The item owns its animation (created at its first fall, kept for later
// falls); the animation lists itself with the fall manager while it lives.
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Geometry.h"

class Cell;
class Item;
class FallListener;

enum class FallPhase : int32_t {
    Queued = 0,
    Starting = 1,
    Falling = 2,
    Landing = 3,
    Landed = 4,
};

class FallAnimation {
public:
    static constexpr float kStartSpeed = 600.f;
    static constexpr float kAcceleration = 4000.f;
    static constexpr float kMaxSpeed = 3000.f;
    static constexpr float kDisplacementGain = 40.f;  // the dt² term of a frame's displacement

    // Inactive, listed with the fall manager.
    static std::unique_ptr<FallAnimation> create(Item* item);
    explicit FallAnimation(Item* item);
    ~FallAnimation();
    FallAnimation(const FallAnimation&) = delete;
    FallAnimation& operator=(const FallAnimation&) = delete;

    // Adds a cell to the path; a running fall just gets a longer path.
    void AppendFallTo(Cell* cell, FallListener* listener);
    // One frame of the phase machine.
    void Update();
    // One frame of movement.
    void Fall();
    // An active fall that has not landed lands at once.
    void Cancel();
    // Inactive, and the fall no longer counts as falling.
    void CleanMe();
    bool IsFalling() const;
    // The fall manager is going away: forget it without touching its counters.
    void OnManagerGone();

    bool get_Active() const { return active; }
    FallPhase get_Phase() const { return phase; }
    const std::deque<engine::Vec2>& get_Waypoints() const { return waypoints; }
    engine::Vec2 get_Target() const { return target; }
    float get_Speed() const { return speed; }
    bool get_AtMaxSpeed() const { return atMaxSpeed; }
    bool get_Registered() const { return registered; }

private:
    // The landing step: sprite on the target, flags cleared, listener and
    // item told, the item below told it was landed on.
    void Land();
    void Unregister();

    std::deque<engine::Vec2> waypoints;
    float speed = 0.f;
    engine::Vec2 target;
    FallListener* listener = nullptr;
    bool registered = false;  // counted in the manager's falling count
    Item* item;
    bool atMaxSpeed = false;
    bool active = false;
    FallPhase phase = FallPhase::Landed;
    bool listed = false;  // in the manager's list of animations
};
