#include "game/board/MatchFinder.h"

#include <cassert>

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/ISpecialItem.h"
#include "game/board/Item.h"

namespace {

// The cell holds an item that is on the board (not removed).
Item* ItemOf(Cell* cell) {
    return cell != nullptr && cell->exists && cell->get_HasItem() ? cell->get_CurrentItem() : nullptr;
}

// A cube that may join a tap group: falling cubes are still on their way.
bool IsRestingCube(Item* item) { return item != nullptr && item->CanBeMatchable() && !item->falling; }

}  // namespace

MatchFinder::Marks::Marks(int32_t width, int32_t height)
    : width(width), height(height), bits(static_cast<size_t>(width > 0 && height > 0 ? width * height : 0)) {}

void MatchFinder::Marks::Clear() { bits.assign(bits.size(), false); }

int MatchFinder::Marks::index(const Cell* cell) const {
    if (cell->X < 0 || cell->X >= width || cell->Y < 0 || cell->Y >= height) return -1;
    return cell->X * height + cell->Y;
}

// A cell outside the grid's rectangle counts as marked: it can never join.
bool MatchFinder::Marks::IsMarked(const Cell* cell) const {
    int i = index(cell);
    return i < 0 || bits[static_cast<size_t>(i)];
}

void MatchFinder::Marks::Mark(const Cell* cell) {
    int i = index(cell);
    assert(i >= 0 && "a searched cell lies inside its grid");
    if (i >= 0) bits[static_cast<size_t>(i)] = true;
}

MatchFinder::MatchFinder(Grid* grid)
    : existingCells(grid->WalkOnExistings()),
      grid(grid),
      height(grid->height),
      width(grid->width),
      visitedAll(width, height),
      visitedSingle(width, height),
      visitedCombo(width, height) {}

MatchGroupPtr MatchFinder::GetSingleMatch(Cell* cell) {
    MatchGroupPtr group = MatchGroup::Get(cell);
    Item* item = ItemOf(cell);
    if (IsRestingCube(item)) {
        visitedSingle.Clear();
        group->cells.push_back(cell);
        visitedSingle.Mark(cell);
        FillSingle(cell, item->GetMatchType(), *group);
    }
    group->Summarize();
    return group;
}

// Depth first in neighbour order (left, up, right, down). A neighbour is
// marked when looked at, matching or not, so no cell is examined twice.
void MatchFinder::FillSingle(Cell* from, ::MatchType color, MatchGroup& group) {
    for (Cell* next : from->GetCachedNeigbours(false)) {
        if (visitedSingle.IsMarked(next)) continue;
        visitedSingle.Mark(next);
        Item* item = ItemOf(next);
        if (!IsRestingCube(item) || item->GetMatchType() != color) continue;
        group.cells.push_back(next);
        FillSingle(next, color, group);
    }
}

MatchGroupPtr MatchFinder::GetComboMatch(Cell* cell) {
    MatchGroupPtr group = MatchGroup::Get(cell);
    Item* item = ItemOf(cell);
    if (item != nullptr && item->IsSpecialItem()) {
        visitedCombo.Clear();
        group->cells.push_back(cell);
        visitedCombo.Mark(cell);
        FillCombo(cell, *group);
    }
    group->Summarize();
    return group;
}

// Power-ups have no colour, so any touching power-up joins; the tap does not
// leave out those kept out of combos (only the all-groups scan does).
void MatchFinder::FillCombo(Cell* from, MatchGroup& group) {
    for (Cell* next : from->GetCachedNeigbours(false)) {
        if (visitedCombo.IsMarked(next)) continue;
        visitedCombo.Mark(next);
        Item* item = ItemOf(next);
        if (item == nullptr || !item->IsSpecialItem()) continue;
        group.cells.push_back(next);
        FillCombo(next, group);
    }
}

void MatchFinder::PopulateAllMatches(std::vector<MatchGroupPtr>& list) {
    visitedAll.Clear();
    for (Cell* cell : existingCells) {
        if (!visitedAll.IsMarked(cell)) list.push_back(GetMatch(cell));
    }
}

MatchGroupPtr MatchFinder::GetMatch(Cell* cell) {
    visitedAll.Mark(cell);
    MatchGroupPtr group = MatchGroup::Get(cell);
    group->cells.push_back(cell);
    Item* item = ItemOf(cell);
    if (JoinsScan(item)) FindMatch(item->GetMatchType(), cell->GetCachedNeigbours(false), *group);
    group->Summarize();
    return group;
}

// Only cells that join are marked. A cube of another colour starts or joins
// its own group later; an empty cell, an obstacle or a power-up kept out of
// combos becomes a group of one when the walk reaches it. So every existing
// cell lands in exactly one group, even next to a region.
void MatchFinder::FindMatch(::MatchType color, const std::vector<Cell*>& cells, MatchGroup& group) {
    for (Cell* cell : cells) {
        if (visitedAll.IsMarked(cell)) continue;
        Item* item = ItemOf(cell);
        if (!JoinsScan(item) || item->GetMatchType() != color) continue;
        visitedAll.Mark(cell);
        group.cells.push_back(cell);
        FindMatch(color, cell->GetCachedNeigbours(false), group);
    }
}

// Power-ups marked noCombo by the end-of-level bonus stay out, so they
// neither glow as combos nor count as a move.
bool MatchFinder::JoinsScan(Item* item) {
    if (item == nullptr) return false;
    if (item->CanBeMatchable()) return true;
    if (!item->IsSpecialItem()) return false;
    const auto* power = item->AsSpecialItem();
    return power == nullptr || power->JoinsCombos();
}
