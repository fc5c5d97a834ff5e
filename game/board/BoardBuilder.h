#pragma once
// What the board and the rules ask of whoever builds the level: an item
// wanted at a cell or a position, and the nodes the board draws on.
// `LevelBuilder` implements it; the board reaches it through
// BoardLevel::get_BoardBuilder and never names the builder itself.
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

class BoardLevel;
class Cell;
class IGoalPanel;
class Item;
class MatchGroup;

class BoardBuilder {
public:
    virtual ~BoardBuilder() = default;

    virtual engine::Ptr<Item> CreateItemInternal(const ItemDescription& description) = 0;
    virtual engine::Ptr<Item> CreateItem(const ItemDescription& description) = 0;
    virtual bool CreateItemAtCell(ItemType kind, Cell* cell) = 0;
    virtual engine::Ptr<Item> CreateSpecialItem(ItemType kind, MatchType colour, engine::Vec2 position, Cell* cell) = 0;
    virtual engine::Ptr<Item> CreateSpecialItemWithoutCell(ItemType kind, MatchType colour, engine::Vec2 position) = 0;
    virtual engine::Ptr<Item> CreateRandomRocket(engine::Vec2 position) = 0;
    virtual engine::Ptr<Item> CreateComboItem(MatchGroup* group, engine::Vec2 position) = 0;
    virtual void setCellItemSpritePosition(Cell* cell, Item* item) = 0;

    // The goal panel items fly to (none headless), the root of the level's
    // layout and the node the board's items sit on.
    virtual IGoalPanel* get_GoalPanel() const = 0;
    virtual engine::Node* get_LayoutRoot() const = 0;
    virtual engine::Node* get_BoardNode() const = 0;
    // The level it is building or has built; none before.
    virtual BoardLevel* get_BoardLevel() const = 0;
};
