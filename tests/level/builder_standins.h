#pragma once
// Stand-in item classes for kinds whose real classes live elsewhere, so the
// factory's mechanisms (power-up birth, pre-level placement, wrappers,
// neighbour reactions) can be tested before those kinds exist. Each one
// does only what the board asks of every item of its family.
#include "engine/core/Sprite.h"
#include "game/board/IContainerItem.h"
#include "game/board/ItemFactory.h"
#include "game/board/SpriteBasedItem.h"

namespace standin {

// A power-up: tappable, matches other power-ups, leaves in place when hit.
class PowerUp : public SpriteBasedItem {
public:
    explicit PowerUp(ItemType kind_, TiledEditorId editorId_) : kind(kind_), editorId(editorId_) {}
    ItemType GetItemType() override { return kind; }
    bool IsSpecialItem() override { return true; }
    void RemoveSelf() override {
        SpriteBasedItem::RemoveSelf();
        sprite->removeFromParent();
    }
    ItemType kind;
    TiledEditorId editorId;
};

// An obstacle that loses one layer per hit and reacts to any blast next
// to it; gone when its last layer goes.
class Layered : public SpriteBasedItem {
public:
    explicit Layered(int layers_, ItemType kind_ = ItemType::Crate) : layers(layers_), kind(kind_) {}
    ItemType GetItemType() override { return kind; }
    bool CanExplodeDueToExplodeInNeigbour(MatchType) override { return true; }
    bool TryExplode() override {
        if (!Item::TryExplode()) return false;
        return --layers <= 0;
    }
    int GetScore() override { return 50; }
    void RemoveSelf() override {
        SpriteBasedItem::RemoveSelf();
        sprite->removeFromParent();
    }
    int layers;
    ItemType kind;
};

// A frame or wall: holds one item.
class Container : public SpriteBasedItem, public IContainerItem {
public:
    explicit Container(ItemType kind_) : kind(kind_) {}
    ItemType GetItemType() override { return kind; }
    void SetInnerItem(Item* item) override { inner = item; }
    engine::Node* GetInnerNodeParent() override { return sprite.get(); }
    Item* GetSubItem() override { return inner.get(); }
    ItemType kind;
    engine::Ptr<Item> inner;
};

inline ItemFactory::Entry PowerUpEntry(ItemType kind) {
    ItemFactory::Entry entry;
    entry.create = [kind](const ItemDescription& description) -> engine::Ptr<Item> {
        return engine::make<PowerUp>(kind, description.editorId);
    };
    return entry;
}

inline ItemFactory::Entry ContainerEntry(ItemType kind) {
    ItemFactory::Entry entry;
    entry.create = [kind](const ItemDescription&) -> engine::Ptr<Item> { return engine::make<Container>(kind); };
    return entry;
}

}  // namespace standin
