#pragma once
// What item groups read from the level they feed: the turn number (per-turn
// limits) and the per-kind board counts (conditions). The level implements
// it; groups only ever read through it.
#include "game/board/ItemType.h"

class ILevelCounters {
public:
    virtual ~ILevelCounters() = default;
    // One more per move and per booster use.
    virtual int get_TurnNumber() const = 0;
    // Items of the kind on the board now.
    virtual int GetItemCountOnGrid(ItemType type) const = 0;
};
