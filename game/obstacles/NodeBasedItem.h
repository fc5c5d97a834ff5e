#pragma once
// An item drawn by a node of its own rather than one sprite: a layout model
// with its timeline, or a group of sprites (watermelon slices, gift box and
// snow globe, barrel). The node is made with the item and held until the
// item goes; the factory adds it to the board node.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/Item.h"

class NodeBasedItem : public Item {
public:
    NodeBasedItem();
    ~NodeBasedItem() override;

    engine::Node* GetDisplayNode() override { return view.get(); }

    engine::Ptr<engine::Node> view;
};
