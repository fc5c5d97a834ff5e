#pragma once
// Turns a touch into the board cell under it, and keeps the count of
// reasons to refuse taps. Every raise of the count is matched by one lower
// (the last move, a win, power-up effects, blasters, walls, the pre-level
// placement); the count is reset at every level start, so a reason that
// ends with its level needs no lower. Where a raise and its lower sit in one
// call, hold a BlockScope instead, so an early return cannot forget it.
#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/TouchListener.h"

class Cell;
class Grid;

class TapListener {
public:
    // The cell under the touch (design coordinates), or none when there is
    // no active level, the moves are used up, the goals are complete, taps
    // are blocked or mechanic animations run.
    static Cell* GetTouchedCell(const engine::Touch& touch);
    // Why GetTouchedCell would refuse a touch now; false when it takes one.
    static bool IsTapRefused();
    // The first cell in walk order that exists, has an item and whose
    // square (borders included) holds the point of the board node: a point
    // on a shared border belongs to the cell met first.
    static Cell* FindCellAt(const Grid& grid, engine::Vec2 boardPoint);

    static void IncreaseBlockRequest();
    // Below 0 is a broken promise (stops a check build).
    static void DecreaseBlockRequest();
    static void ResetCount();
    static int32_t get_BlockRequests();

    // Taps refused for the scope's lifetime.
    class BlockScope {
    public:
        BlockScope() { IncreaseBlockRequest(); }
        ~BlockScope() { DecreaseBlockRequest(); }
        BlockScope(const BlockScope&) = delete;
        BlockScope& operator=(const BlockScope&) = delete;
    };

    // The level's count, owned by its level context.
    struct PerLevel {
        int32_t blockRequests = 0;
    };
};
