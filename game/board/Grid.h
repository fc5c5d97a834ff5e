#pragma once
// The board: every cell, existing or not, in columns (X from the left) of
// rows (Y from the bottom). The grid owns its cells. Every walk over cells,
// and every list built from one, goes column by column from the left and
// bottom to top within a column; first-found rules elsewhere depend on it.
#include <memory>
#include <string>
#include <vector>

#include "game/board/Cell.h"
#include "game/board/Direction.h"
#include "game/board/ExplodeCause.h"
#include "game/board/MatchGroup.h"

class BoardLevel;
class MatchFinder;

class Grid {
public:
    using Columns = std::vector<std::vector<std::unique_ptr<Cell>>>;

    // width = number of columns, height = length of column 0. The cells are
    // pointed at this grid.
    explicit Grid(Columns cells);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    std::vector<Cell*> WalkOnAll() const;
    std::vector<Cell*> WalkOnExistings() const { return existingCells; }
    const std::vector<Cell*>& get_ExistingCells() const { return existingCells; }

    // None outside the board.
    Cell* GetCell(int x, int y) const;
    // One step away; none off the board, for no cell or Direction::None.
    // The answer may be a cell that does not exist.
    Cell* GetCellWithDirection(Cell* cell, Direction direction) const;

    // The tap group of a cell: connected power-ups for a power-up, else the
    // cube group; none for no cell or no item.
    MatchGroupPtr GetMatch(Cell* cell);
    // One group per region of the board, appended; the caller owns them.
    void PopulateAllMatchesIntoList(std::vector<MatchGroupPtr>& list);

    // The builder's linking step: fallCell, cellAbove, cellBelow of every
    // existing cell, and every cell's frozen position.
    void LinkCells();

    // A tap on the cell: blast its cube group, set off its power-up (or
    // fuse touching power-ups), or shake the item as a wrong move that
    // costs nothing.
    void UserPerfomedTouchOnCell(Cell* cell);

    // Clears one cell: true when its item was hit, false when there was
    // nothing to hit or the item refused this frame. With a group it is one
    // cell of a cube-group blast (the group collects the score); without, a
    // single hit (power-ups, boosters, blasters, neighbours, walls) that
    // raises its own score.
    bool ExplodeCell(Cell* cell, MatchGroup* group, ExplodeCause cause = ExplodeCause::Other);

    // The broken board invariants, each named; empty when all hold. Tests
    // call it; checked builds also run it after every cell explosion.
    std::vector<std::string> CheckInvariants() const;

    int height = 0;
    int width = 0;
    BoardLevel* level = nullptr;
    std::unique_ptr<MatchFinder> matchFinder;  // made once the cells are in

private:
    void AssertInvariants(const char* where) const;
    void ResolvePowerUpTap(Cell* cell, MatchGroup& group);
    void ResolveCubeGroupTap(Cell* cell, MatchGroup& group);
    // Collect-or-explode of an item leaving its cell outside a merge.
    void CollectOrExplode(Item& item, Cell* cell, ItemType kind, MatchType colour);
    // The power-up a big group leaves in its tapped cell.
    void CreateGroupSpecialItem(Cell* cell, const MatchGroup& group);
    // Neighbours that react to a blast in the cell get one hit each.
    void ExplodeReactingNeighbours(Cell* cell, MatchGroup& group, MatchType colour);
    // The end of every tap that did something.
    void FinishTap();
    // The trace's "tap" event: accepted when `refusal` is null.
    void TapEvent(const Cell& cell, const char* refusal);

    Columns cells;
    std::vector<Cell*> existingCells;
};
