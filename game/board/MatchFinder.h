#pragma once
// Finds groups of orthogonally connected cells by depth-first flood fill: the
// group a tap acts on (cubes of one colour, or touching power-ups) and every
// group on the board at once (hints, the builder's check for a move).
//
// One finder per grid, made by the grid. Its visited marks are kept between
// searches and its groups come from the pool, so a search allocates nothing:
// flood fills run for every tap and several times a second for hints.
// The marks are sized to the grid, so no board shape writes outside them.
#include <cstdint>
#include <vector>

#include "game/board/MatchGroup.h"
#include "game/board/MatchType.h"

class Cell;
class Grid;
class Item;

class MatchFinder {
public:
    explicit MatchFinder(Grid* grid);

    // The tap group of a cube: cubes of its colour that are not falling.
    // Always a summarised group; empty for a cell that is not a resting cube.
    MatchGroupPtr GetSingleMatch(Cell* cell);
    // The tap group of a power-up: the power-ups connected to it.
    MatchGroupPtr GetComboMatch(Cell* cell);
    // Appends one group per region of the board, so every existing cell is
    // in exactly one appended group. Falling items are not excluded.
    void PopulateAllMatches(std::vector<MatchGroupPtr>& list);

    // The region of the all-groups scan that starts at an unmarked cell.
    MatchGroupPtr GetMatch(Cell* cell);
    void FindMatch(::MatchType color, const std::vector<Cell*>& cells, MatchGroup& group);

private:
    // One mark per board position.
    class Marks {
    public:
        Marks(int32_t width, int32_t height);
        void Clear();
        bool IsMarked(const Cell* cell) const;
        void Mark(const Cell* cell);

    private:
        int index(const Cell* cell) const;
        int32_t width;
        int32_t height;
        std::vector<bool> bits;
    };

    // Taken by the all-groups scan: a cube or a power-up.
    static bool JoinsScan(Item* item);
    void FillSingle(Cell* from, ::MatchType color, MatchGroup& group);
    void FillCombo(Cell* from, MatchGroup& group);

    std::vector<Cell*> existingCells;
    Grid* grid;
    int32_t height;
    int32_t width;
    Marks visitedAll;
    Marks visitedSingle;
    // A power-up tap's marks; cleared per search rather than made fresh.
    Marks visitedCombo;
};
