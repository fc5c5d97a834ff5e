#pragma once
// A plain copy of what the board shows: per cell the item kind, its
// orientation and layers, a bubble and the item inside a frame or wall.
// Headless runs print it and tests compare it, so both see the same thing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

class Grid;
class Item;

struct ItemSnapshot {
    ItemType type = ItemType::None;
    bool vertical = false;
    int layers = 0;
    std::shared_ptr<ItemSnapshot> inner;  // the item inside a frame or wall
    MatchType colour = MatchType::None;   // a cube's, and a disco ball's or coloured crate's own

    static ItemSnapshot Of(Item& item);
};

struct CellSnapshot {
    std::optional<ItemSnapshot> item;  // none when the cell is empty
    bool bubble = false;
};

struct BoardSnapshot {
    // Rows from the top, each from the left; none for a cell that does not exist.
    std::vector<std::vector<std::optional<CellSnapshot>>> rows;

    static BoardSnapshot Of(const Grid& grid);

    // One short code per cell, rows from the top joined by spaces: "."
    // empty, "#" no cell, cubes by colour letter (Y R B G P O), "H"/"V"
    // rockets, "*" bomb, "@" disco ball, other kinds by their enumerator
    // name; a layer count follows the code, "+b" marks a bubble and
    // "(...)" the inner item. The sim prints boards this way; tests print
    // them in the board notation (tests/support/BoardNotation.h).
    std::vector<std::string> Picture() const;
};
