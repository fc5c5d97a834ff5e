#pragma once
// The cage around an inner item. The builder wraps a cell's item in one
// when the cell's properties ask for a frame; editor id 46 alone makes an
// empty cage. One hit breaks it and gives the inner item back to the cell,
// marked as released in this frame, so the match that broke the cage does
// not also hit what was inside. A blaster passes through both.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/board/IContainerItem.h"
#include "game/obstacles/ObstacleItem.h"

class FrameItem : public SpriteObstacleItem, public IContainerItem {
public:
    static constexpr int kCageDrawOrder = 9999;  // above the inner item
    static constexpr float kInnerScale = 0.9f;

    FrameItem();

    // The cage picture on the cage's node, above everything in it.
    void SetupItem();
    // Keeps the item inside and shrinks its node to 0.9 of its scale.
    void set_InnerItem(Item* item);
    Item* get_InnerItem() const { return inner.get(); }

    void SetInnerItem(Item* item) override { set_InnerItem(item); }
    engine::Node* GetInnerNodeParent() override { return sprite.get(); }

    // The inner item at its own scale, released in this frame; none for an
    // empty cage.
    Item* ExtractSubItem() override;
    Item* GetSubItem() override { return inner.get(); }
    // Breaks the cage, then lets the blaster hit what was inside.
    bool ExplodeByBlasterItem() override;
    void PlayOnExplodeStartedAnimation() override;

    engine::Ptr<engine::Sprite> cageSprite;

private:
    engine::Ptr<Item> inner;  // kept after release: the grid takes it from here
    float innerScale = 1.f;
};
