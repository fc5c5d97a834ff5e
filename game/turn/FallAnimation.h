#pragma once
// One item's fall through the cells it has been moved into. The item owns
// its animation (created at its first fall, kept for later falls); the
// animation registers itself with the fall manager while it lives.
#include <cstdint>
#include <deque>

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
    explicit FallAnimation(Item* item);
    ~FallAnimation();
    FallAnimation(const FallAnimation&) = delete;
    FallAnimation& operator=(const FallAnimation&) = delete;

    // Adds a cell to the path; a running fall just gets a longer path.
    void AppendFallTo(Cell* cell, FallListener* listener);
    // An active fall that has not landed lands at once.
    void Cancel();
    // Inactive, and the fall no longer counts as falling.
    void CleanMe();
    bool IsFalling() const;

    bool get_Active() const { return active; }
    FallPhase get_Phase() const { return phase; }
    const std::deque<engine::Vec2>& get_Waypoints() const { return waypoints; }
    engine::Vec2 get_Target() const { return target; }
    float get_Speed() const { return speed; }

private:
    // The landing step: sprite on the target, flags cleared, listener and
    // item told, the item below told it was landed on.
    void Land();

    std::deque<engine::Vec2> waypoints;
    float speed = 0.f;
    engine::Vec2 target;
    FallListener* listener = nullptr;
    bool registered = false;
    Item* item;
    bool atMaxSpeed = false;
    bool active = false;
    FallPhase phase = FallPhase::Landed;
};
