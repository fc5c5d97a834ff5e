/*
 * Copies the live board into plain values and turns that copy into text. BoardSnapshot::Of walks
 * the grid and calls ItemSnapshot::Of for each occupied cell, which calls itself for an item held
 * inside another. Picture() then reads only the copy, so it does not depend on the grid still
 * existing.
 */
#include "game/play/BoardSnapshot.h"

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/ILayeredItem.h"
#include "game/board/Item.h"
#include "game/obstacles/ColoredCrateItem.h"
#include "game/play/ItemTypeName.h"
#include "game/powerups/DiscoBallItem.h"
#include "game/powerups/VerticalRocketItem.h"

ItemSnapshot ItemSnapshot::Of(Item& item) {
    ItemSnapshot snapshot;
    snapshot.type = item.GetItemType();
    snapshot.vertical = dynamic_cast<const VerticalRocketItem*>(&item) != nullptr;
    // Items without the layer interface keep 0, which Code() leaves out of the text.
    if (const auto* layered = dynamic_cast<const ILayeredItem*>(&item)) snapshot.layers = layered->LayersLeft();
    // Disco balls and coloured crates carry a colour they do not match with.
    if (const auto* disco = dynamic_cast<const DiscoBallItem*>(&item))
        snapshot.colour = disco->get_Colour();
    else if (const auto* crate = dynamic_cast<const ColoredCrateItem*>(&item))
        snapshot.colour = crate->get_Colour();
    else
        snapshot.colour = item.GetMatchType();
    // A container answers itself as its sub item when it holds nothing.
    if (Item* inner = item.GetSubItem(); inner && inner != &item)
        snapshot.inner = std::make_shared<ItemSnapshot>(Of(*inner));
    return snapshot;
}

BoardSnapshot BoardSnapshot::Of(const Grid& grid) {
    BoardSnapshot board;
    // The highest y is the top row, so with a height of 9, rows[0] holds y = 8.
    for (int y = grid.height - 1; y >= 0; --y) {
        auto& row = board.rows.emplace_back();
        for (int x = 0; x < grid.width; ++x) {
            Cell* cell = grid.GetCell(x, y);
            // A missing cell becomes an empty optional. An existing cell without an item gets a
            // snapshot with no item, so the two stay distinct.
            if (!cell || !cell->exists) {
                row.emplace_back();
                continue;
            }
            CellSnapshot snapshot;
            snapshot.bubble = cell->hasBubble;
            if (cell->get_HasItem()) snapshot.item = ItemSnapshot::Of(*cell->get_CurrentItem());
            row.emplace_back(std::move(snapshot));
        }
    }
    return board;
}

namespace {

// Builds the code from the outside in: base code, layer count, then the inner item by recursion.
// The colour field is not used, so disco balls of different colours all read "@" and boards with
// equal pictures can still differ.
std::string Code(const ItemSnapshot& item) {
    std::string code;
    switch (item.type) {
        case ItemType::SolidYellow: code = "Y"; break;
        case ItemType::SolidRed: code = "R"; break;
        case ItemType::SolidBlue: code = "B"; break;
        case ItemType::SolidGreen: code = "G"; break;
        case ItemType::SolidPurple: code = "P"; break;
        case ItemType::SolidOrange: code = "O"; break;
        case ItemType::Rocket: code = item.vertical ? "V" : "H"; break;
        case ItemType::Bomb: code = "*"; break;
        case ItemType::DiscoBall: code = "@"; break;
        default: code = std::string(ItemTypeName(item.type)); break;
    }
    if (item.layers > 0) code += std::to_string(item.layers);
    if (item.inner) code += "(" + Code(*item.inner) + ")";
    return code;
}

}  // namespace

// A red cube, a missing cell and a blue cube in a bubble give "R # B+b". A bubble on an empty cell
// gives ".+b".
std::vector<std::string> BoardSnapshot::Picture() const {
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (const auto& cell : row) {
            // Each cell adds at least one character, so an empty line can only mean the first
            // cell.
            if (!line.empty()) line += ' ';
            if (!cell) {
                line += '#';
                continue;
            }
            line += cell->item ? Code(*cell->item) : ".";
            if (cell->bubble) line += "+b";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
