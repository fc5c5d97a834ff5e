/*
 * Maps a main cell plus offsets to board cells and moves the fake items there.
 */
#include "game/obstacles/MultiCellFootprint.h"

#include <algorithm>

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"

const std::vector<CellOffset>& MultiCellFootprint::TwoByTwo() {
    static const std::vector<CellOffset> offsets{{0, 1}, {1, 1}, {1, 0}};
    return offsets;
}

std::vector<CellOffset> MultiCellFootprint::Blaster(bool horizontal) {
    return {horizontal ? CellOffset{1, 0} : CellOffset{0, 1}};
}

void MultiCellFootprint::Place(Cell* mainCell, const std::vector<CellOffset>& offsets,
                               const std::vector<engine::Ptr<Item>>& fakes) {
    // Surplus offsets or fakes are ignored.
    const size_t count = std::min(offsets.size(), fakes.size());
    for (size_t i = 0; i < count; ++i) {
        Item* fake = fakes[i].get();
        if (!fake) continue;
        Cell* target = nullptr;
        if (mainCell && mainCell->grid) {
            // From main cell (3, 5), offset {1, 1} looks up (4, 6).
            target = mainCell->grid->GetCell(mainCell->X + offsets[i].column, mainCell->Y + offsets[i].row);
            if (target && !target->exists) target = nullptr;
        }
        // Also runs with a null target, which is what takes a fake off its old cell.
        fake->set_CurrentCell(target);
    }
}
