#include "game/powerups/ComboRecord.h"

#include "game/board/Cell.h"

void ComboRecord::Take(MatchGroupPtr taken) {
    ReleaseCells();  // a second group replaces the first, never stacks on it
    group = std::move(taken);
    cellsHeld = group != nullptr;
}

void ComboRecord::ReleaseCells() {
    if (!cellsHeld) return;
    cellsHeld = false;
    for (Cell* cell : group->cells) cell->AcceptsFallInside();
}

void ComboRecord::Reset() {
    ReleaseCells();
    group.reset();
    collectedScore = 0;
}
