#pragma once
// Items that hold another item inside (frames, walls): the factory wraps an
// item in them at build time. While contained the inner item has no cell;
// ExtractSubItem gives it back when the container goes.
#include "engine/core/Node.h"

class Item;

class IContainerItem {
public:
    virtual ~IContainerItem() = default;
    // Takes the item inside (the container keeps it alive).
    virtual void SetInnerItem(Item* inner) = 0;
    // The node the inner item's node moves into, at (0, 0).
    virtual engine::Node* GetInnerNodeParent() = 0;
};
