#pragma once
// The cells a multi-cell item covers besides its main cell, the footprint's
// bottom-left. Whenever the main item is put into a cell it puts its fake
// items into the other cells of its footprint; when it leaves the board (no
// cell) it takes them out, so no fake is ever on the board without it.
#include <vector>

#include "engine/core/Ref.h"

class Cell;
class Item;

struct CellOffset {
    int column = 0;
    int row = 0;
};

class MultiCellFootprint {
public:
    // Up, up-right, right: (x, y+1), (x+1, y+1), (x+1, y).
    static const std::vector<CellOffset>& TwoByTwo();
    // (x+1, y) for a blaster pointing left or right, (x, y+1) for up or down.
    static std::vector<CellOffset> Blaster(bool horizontal);

    // Fake i goes to the cell at offset i from the main cell (out of the
    // board when that cell is missing); with no main cell every fake leaves
    // its cell.
    static void Place(Cell* mainCell, const std::vector<CellOffset>& offsets,
                      const std::vector<engine::Ptr<Item>>& fakes);
};
