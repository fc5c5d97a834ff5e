#pragma once
// An item shown by one sprite, created empty with the item and held until
// the item goes. The factory adds it to the board node.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/board/Item.h"

class SpriteBasedItem : public Item {
public:
    SpriteBasedItem();
    ~SpriteBasedItem() override;

    engine::Node* GetDisplayNode() override { return sprite.get(); }

    engine::Ptr<engine::Sprite> sprite;
};
