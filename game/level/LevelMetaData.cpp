/*
 * Turns a row counted from the bottom into an index of a list stored from the top row down.
 */
#include "game/level/LevelMetaData.h"

const CellMetaData* LevelMetaData::CellAt(int x, int fileRowFromBottom) const {
    if (x < 0 || x >= width || fileRowFromBottom < 0 || fileRowFromBottom >= height) return nullptr;
    // At width 9 and height 10, x 2 in row 0 gives (10 - 1 - 0) * 9 + 2 = 83. The product is
    // 64-bit because the sizes come unchecked from the file.
    const int64_t index = (int64_t{height} - 1 - fileRowFromBottom) * width + x;
    if (index >= static_cast<int64_t>(cells.size())) return nullptr;
    return &cells[static_cast<std::size_t>(index)];
}
