#pragma once
// Base of the items that collect cubes of one colour (blaster, wall). A cube
// flying to a collector tells it when the flight starts and when it lands,
// so the collector can count cubes on their way as well as arrived ones.
#include <cstdint>

#include "engine/core/Geometry.h"
#include "game/board/Item.h"
#include "game/board/MatchType.h"

class CollectorItem : public Item {
public:
    virtual void StartCollectingItem() = 0;
    virtual void OnItemCollectCompleted() = 0;
    // Room left for one more cube, counting cubes still flying.
    virtual bool IsAvailable() = 0;
    // Where cubes fly to, in the board node's coordinates.
    virtual engine::Vec2 GetCollectingPosition() = 0;

    int32_t launchId = -1;
    MatchType colour = MatchType::None;
    int32_t order = 0;
};
