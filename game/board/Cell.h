#pragma once
// One board position, existing or not. The grid owns every cell; a cell
// keeps its item alive (items are counted) and always names the same item
// that names it back. A cell that does not exist never holds an item and is
// in no neighbour list; existence never changes during a level, so the
// neighbour caches are never invalidated.
//
// Fall rejections are reasons why nothing may fall in; every reject is
// matched by one accept, and the count never goes below 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/board/Direction.h"
#include "game/board/GroupId.h"
#include "game/board/ItemType.h"

class Grid;
class Item;

class Cell {
public:
    static constexpr int kPieceCount = 10;
    static constexpr int kBubbleDrawOrder = 200;
    static constexpr int kBubbleActionTag = 2401;  // every bubble animation: a new one replaces the old
    static constexpr int kPopActionTag = 2402;
    static constexpr int kBubbleScore = 500;

    Cell();
    ~Cell();
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    // Pieces at drawing order 0 around the centre, the bubble at 200.
    void initRenderer(engine::Node* boardNode, engine::Vec2 centre);

    // An item that is not marked removed.
    bool get_HasItem() const;
    Item* get_CurrentItem() const { return CurrentItem.get(); }
    void set_CurrentItem(Item* item);

    bool CanItemFallFromThisCell();
    void RejectsFallInside();
    void AcceptsFallInside();
    bool CanItemsFallInside() const { return fallRejections == 0; }
    int32_t get_FallRejections() const { return fallRejections; }

    // The ratio is clamped to 0..100 and added to the running total.
    void AddFillGroupId(GroupId id, int ratio);
    void AddIntervalGroupId(GroupId id);
    // The next item for this refill cell, not yet placed; none when no
    // group gives one (the cell stays empty this frame).
    engine::Ptr<Item> CreateRefillItem();

    // A thrown item is on its way: nothing falls in until it lands.
    void ReserveForItem(ItemType type);
    // The thrown item lands: it replaces what is in the cell and pops in.
    void ApplyReservedItem();

    void AddBubble(bool reserved);
    void ShowBubble(bool animated);
    void ApplyReservedBubble();
    void RemoveBubble();
    void ShakeBubble();
    void HideBubble();
    // 500 in the frame the bubble popped, else 0.
    int GetBubbleScoreIfPossible() const;
    // Forgets the frame of the last pop sound (level set-up; frame numbers
    // restart when the engine is reset).
    static void ResetSharedFrameGuards();
    // What the cells of one level share, owned by its level context.
    struct PerLevel {
        int lastBubbleSoundFrame = -1;
    };

    const std::vector<Cell*>& GetCachedNeigbours(bool withDiagonals);
    // Existing neighbours: left, [up-left], up, [up-right], right,
    // [down-right], down, [down-left]; bracketed ones only with diagonals.
    std::vector<Cell*> CalculateNeigbours(bool withDiagonals) const;

    void FreezePosition();
    // The centre (X * 100, Y * 100), where an item of this cell rests.
    engine::Vec2 GetFrozenPosition() const;
    // The direction that leads from `other` towards this cell.
    Direction GetDirectionTo(const Cell* other) const;
    std::string ToString() const;

    // Set by the builder; fixed for the level.
    Grid* grid = nullptr;
    bool exists = false;
    int32_t X = -1;
    int32_t Y = -1;
    Cell* fallCell = nullptr;   // first existing cell below, skipping holes
    Cell* cellAbove = nullptr;  // (X, Y + 1) when it exists
    Cell* cellBelow = nullptr;  // (X, Y - 1) when it exists
    bool isRefillCell = false;
    std::vector<GroupId> intervalGroupIds;
    std::vector<GroupId> fillGroupIds;
    std::vector<int32_t> fillWeights;  // running totals, one per fill group

    // Changed during play.
    ItemType reservedItemType = ItemType::None;
    bool itemReserved = false;
    bool hasBubble = false;
    bool bubbleReserved = false;
    int32_t bubbleRemovedFrame = 0;

    std::array<engine::Ptr<engine::Sprite>, kPieceCount> pieces;
    engine::Ptr<engine::Sprite> bubbleSprite;

private:
    engine::Ptr<Item> CurrentItem;
    int32_t fallRejections = 0;
    std::vector<Cell*> orthogonalNeighbours;
    std::vector<Cell*> allNeighbours;
    bool orthogonalCached = false;
    bool allCached = false;
    engine::Vec2 frozenPosition;
    bool frozen = false;
};
