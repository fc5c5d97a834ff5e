#pragma once
// One group of connected cells found by the match finder, and its summary:
// size, whether it may explode, the power-up it leaves, the combo it makes.
//
// Groups are pooled and reset rather than rebuilt, because the hint manager
// asks for every group on the board several times a second. A group is
// handed out as a MatchGroupPtr: whoever holds the handle owns the group, and
// dropping the handle gives the group back to the pool. So a tap returns its
// group when the tap is over, a combo item when it goes, and a hint scan when
// it clears its list; none of them can forget to.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

class Cell;
class Item;
class MatchGroup;

struct MatchGroupReturn {
    void operator()(MatchGroup* group) const;
};

using MatchGroupPtr = std::unique_ptr<MatchGroup, MatchGroupReturn>;

class MatchGroup {
public:
    // Spare groups kept at most; one more returned group is destroyed.
    static constexpr int MaxPooled = 101;
    // Boards are at most 9 x 9, so a group never outgrows this and filling
    // one never allocates.
    static constexpr int MaxCells = 81;

    // The most recently returned spare group, or a new one, Init-ed for the cell.
    static MatchGroupPtr Get(Cell* cell);
    // Gives the group back now rather than when the handle goes.
    static void Put(MatchGroupPtr group);
    // The spare groups, most recently returned last.
    static const std::vector<std::unique_ptr<MatchGroup>>& PooledItems();
    // Destroys every spare group (tests and tear-down).
    static void ClearPool();

    MatchGroup(const MatchGroup&) = delete;
    MatchGroup& operator=(const MatchGroup&) = delete;

    // Empties the group for a search from the cell; the colour is the cell's
    // item's, None for an empty cell.
    void Init(Cell* cell);
    // The same reset with no clicked cell.
    void Clear();
    // Recomputes every derived field from `cells`.
    void Summarize();
    // The item of the first cell holding a disco ball, or none.
    Item* GetFirstDiscoBall() const;
    std::string ToString() const;

    // The group in flood-fill order, the start cell first.
    std::vector<Cell*> cells;
    Cell* ClickedCell = nullptr;
    ::MatchType MatchType = ::MatchType::None;
    int32_t Size = 0;
    bool createsSpecialItem = false;
    bool CanExplode = false;
    // Item scores; the tap adds its bubble and neighbour bonuses.
    int32_t score = 0;
    bool isCombo = false;
    ItemType comboType = ItemType::None;
    // Read only when createsSpecialItem is set.
    ItemType specialItemType = ItemType::None;
    // A falling or entering item: the hint manager does not advertise it.
    bool containsMovingItem = false;

private:
    friend struct MatchGroupReturn;
    MatchGroup();

    static std::vector<std::unique_ptr<MatchGroup>>& pool();
    static void giveBack(MatchGroup* group);
};
