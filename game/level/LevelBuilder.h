#pragma once
// Builds items for a board and places their nodes. The play screen creates
// one builder per level with its layout root (flying copies of collected
// items go there) and its board node (cells and item sprites go there).
// For now the factory knows cubes only; every other kind builds nothing,
// which callers already treat as "no item".
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"

class Cell;
class IGoalPanel;
class Item;
class Level;

class LevelBuilder {
public:
    LevelBuilder(IGoalPanel* scene_, engine::Ptr<engine::Node> layoutRoot_, engine::Ptr<engine::Node> boardNode_);

    // The level being played; every part of the board reaches it here.
    static Level* ActiveLevel;

    // The factory: the class of the kind with its node added to the board
    // node at the kind's base order; none for a kind without a class.
    engine::Ptr<Item> CreateItemInternal(const ItemDescription& description);
    // The factory, then prepared and created for the current level. (Frame
    // and wall wrappers join with their item classes.)
    engine::Ptr<Item> CreateItem(const ItemDescription& description);
    engine::Ptr<Item> CreateItemFromItemGroupEntry(const ItemDescription& description);
    // Built with editor id 0, prepared, created for the current level, put
    // into the cell and placed; false when nothing was made.
    bool CreateItemAtCell(ItemType kind, Cell* cell);
    // The item's node to the cell's centre at base order + row.
    void setCellItemSpritePosition(Cell* cell, Item* item);
    static engine::Node* getItemSprite(Item* item);

    IGoalPanel* scene;
    engine::Ptr<engine::Node> layoutRoot;
    engine::Ptr<engine::Node> boardNode;
    Level* currentLevel = nullptr;
};
