/*
 * Collects a readable line for each rule the resting board breaks, instead of stopping at the
 * first. It checks the tap blocks, then the fall counters, then the grid's own invariants, and
 * last looks for removed items still held by a cell.
 */
#include "game/play/BoardRestCheck.h"

#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/board/TapListener.h"
#include "game/level/Level.h"

namespace {

// Negative values are reported too, so a counter lowered once too often shows up as -1.
void CheckCounter(std::vector<std::string>& broken, const char* name, int value) {
    if (value != 0) broken.push_back(std::string(name) + " is " + std::to_string(value) + ", not 0");
}

}  // namespace

// The win is tested first because it may come on the last move: a won level with 2 blocks passes,
// while a lost one at 20 of 20 moves needs exactly 1.
bool BoardRestCheck::TapBlocksAtRest(const Level& level, int blocks) {
    if (level.goalsCompleted) return blocks >= 1;
    if (level.movesUsed >= level.moveCount) return blocks == 1;
    return blocks == 0;
}

std::vector<std::string> BoardRestCheck::Broken(const Level& level) {
    std::vector<std::string> broken;
    if (const int blocks = TapListener::get_BlockRequests(); !TapBlocksAtRest(level, blocks))
        broken.push_back("TapListener block count is " + std::to_string(blocks) + " at rest");
    // With no fall manager there are no counters to check, so they are skipped.
    if (const FallManager* falls = FallManager::getIfExists()) {
        CheckCounter(broken, "FallManager falling count", falls->get_FallingCount());
        CheckCounter(broken, "FallManager mechanic animations", falls->get_MechanicAnimations());
        CheckCounter(broken, "FallManager stat animations", falls->get_StatAnimations());
        CheckCounter(broken, "FallManager waiting-fall blockers", falls->get_WaitingFallBlockers());
    }
    const Grid* grid = level.get_Grid();
    // Without a grid, the faults found so far are still returned.
    if (!grid) return broken;
    for (std::string& invariant : grid->CheckInvariants()) broken.push_back(std::move(invariant));
    for (Cell* cell : grid->WalkOnAll()) {
        const Item* item = cell->get_CurrentItem();
        if (item && item->get_Removed()) broken.push_back("NoRemovedItemInCell at " + cell->ToString());
    }
    return broken;
}
