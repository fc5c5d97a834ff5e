#include "game/level/LevelBuilder.h"

#include "game/board/Cell.h"
#include "game/board/SolidColorItem.h"
#include "game/level/Level.h"

Level* LevelBuilder::ActiveLevel = nullptr;

namespace {
constexpr int kCubeBaseOrder = 10;
constexpr int kCubeGlowOrder = 5;
}  // namespace

LevelBuilder::LevelBuilder(IGoalPanel* scene_, engine::Ptr<engine::Node> layoutRoot_,
                           engine::Ptr<engine::Node> boardNode_)
    : scene(scene_), layoutRoot(std::move(layoutRoot_)), boardNode(std::move(boardNode_)) {}

engine::Ptr<Item> LevelBuilder::CreateItemInternal(const ItemDescription& description) {
    if (!description.valid || !IsSolidColorItemType(description.type)) return nullptr;
    auto cube = engine::make<SolidColorItem>();
    if (boardNode) {
        boardNode->addChild(cube->sprite, kCubeBaseOrder);
        boardNode->addChild(cube->highlightSprite, kCubeGlowOrder);
    }
    cube->set_BaseDrawOrder(kCubeBaseOrder);
    cube->SetupItem(description.type);
    return cube;
}

engine::Ptr<Item> LevelBuilder::CreateItem(const ItemDescription& description) {
    engine::Ptr<Item> item = CreateItemInternal(description);
    if (!item) return nullptr;
    item->AfterPoolInit();
    item->OnItemCreated(currentLevel ? currentLevel : ActiveLevel);
    return item;
}

engine::Ptr<Item> LevelBuilder::CreateItemFromItemGroupEntry(const ItemDescription& description) {
    return CreateItem(description);
}

bool LevelBuilder::CreateItemAtCell(ItemType kind, Cell* cell) {
    if (!cell) return false;
    engine::Ptr<Item> item = CreateItem(ItemDescription(kind));
    if (!item) return false;
    cell->set_CurrentItem(item.get());
    setCellItemSpritePosition(cell, item.get());
    return true;
}

void LevelBuilder::setCellItemSpritePosition(Cell* cell, Item* item) {
    engine::Node* node = getItemSprite(item);
    if (!cell || !node) return;
    node->setPosition(cell->GetFrozenPosition());
    node->setLocalZOrder(item->get_BaseDrawOrder() + cell->Y);
}

engine::Node* LevelBuilder::getItemSprite(Item* item) { return item ? item->GetDisplayNode() : nullptr; }
