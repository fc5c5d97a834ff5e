#include "game/board/Grid.h"

#include <cstdlib>

#include "engine/platform/Log.h"
#include "game/board/Item.h"
#include "game/board/MatchFinder.h"
#include "game/level/Level.h"
#include "game/obstacles/CanCastShadowComponent.h"
#include "game/obstacles/CollectorItemsController.h"

Grid::Grid(Columns cells_) : cells(std::move(cells_)) {
    width = static_cast<int>(cells.size());
    height = cells.empty() ? 0 : static_cast<int>(cells.front().size());
    for (Cell* cell : WalkOnAll()) {
        cell->grid = this;
        if (cell->exists) existingCells.push_back(cell);
    }
    matchFinder = std::make_unique<MatchFinder>(this);
}

Grid::~Grid() = default;

MatchGroupPtr Grid::GetMatch(Cell* cell) {
    if (!cell || !cell->get_HasItem()) return nullptr;
    if (cell->get_CurrentItem()->IsSpecialItem()) return matchFinder->GetComboMatch(cell);
    return matchFinder->GetSingleMatch(cell);
}

void Grid::PopulateAllMatchesIntoList(std::vector<MatchGroupPtr>& list) { matchFinder->PopulateAllMatches(list); }

std::vector<Cell*> Grid::WalkOnAll() const {
    std::vector<Cell*> all;
    for (const auto& column : cells) {
        for (const auto& cell : column) {
            if (cell) all.push_back(cell.get());
        }
    }
    return all;
}

Cell* Grid::GetCell(int x, int y) const {
    if (x < 0 || x >= width || y < 0) return nullptr;
    const auto& column = cells[static_cast<size_t>(x)];
    if (y >= static_cast<int>(column.size())) return nullptr;  // a short column from a broken file
    return column[static_cast<size_t>(y)].get();
}

Cell* Grid::GetCellWithDirection(Cell* cell, Direction direction) const {
    if (!cell || direction == Direction::None) return nullptr;
    const DirectionStep step = DirectionAsStep(direction);
    if (step == DirectionStep{}) return nullptr;
    return GetCell(cell->X + step.column, cell->Y + step.row);
}

void Grid::LinkCells() {
    for (Cell* cell : WalkOnAll()) cell->FreezePosition();
    for (Cell* cell : existingCells) {
        cell->fallCell = nullptr;
        for (int y = cell->Y - 1; y >= 0 && !cell->fallCell; --y) {
            Cell* below = GetCell(cell->X, y);
            if (below && below->exists) cell->fallCell = below;
        }
        Cell* below = GetCell(cell->X, cell->Y - 1);
        Cell* above = GetCell(cell->X, cell->Y + 1);
        cell->cellBelow = below && below->exists ? below : nullptr;
        cell->cellAbove = above && above->exists ? above : nullptr;
    }
}

bool Grid::ExplodeCell(Cell* cell, MatchGroup* group) {
    if (!cell) return false;
    if (group) {
        // Group blasts (power-up birth, neighbour reactions, the group's
        // bubble score) belong to the tap resolution.
        engine::logOnce("Grid::ExplodeCell:group", "Grid::ExplodeCell: group blasts are not resolved here");
        return false;
    }
    if (!cell->get_HasItem()) {
        cell->ShakeBubble();
        return false;
    }
    engine::Ptr<Item> item(cell->get_CurrentItem());  // alive through its own removal
    engine::Node* node = item->GetDisplayNode();
    const MatchType colour = item->GetMatchType();
    const ItemType kind = item->GetItemType();
    if (!item->TryExplode()) {
        cell->ShakeBubble();
        return false;
    }

    engine::Ptr<Item> inner(item->ExtractSubItem());
    if (inner && node && node->getParent()) {
        if (engine::Node* innerNode = inner->GetDisplayNode()) {
            engine::Ptr<engine::Node> keepNode(innerNode);
            innerNode->removeFromParent(false);
            node->getParent()->addChild(keepNode, inner->get_BaseDrawOrder() + cell->Y);
            keepNode->setPosition(node->getPosition());
        }
    }

    if (item->GetShadowCaster()) CanCastShadowComponent::HideShadow();
    if (level) ++level->explosionCount;

    if (cell->hasBubble && (IsSolidColorItemType(kind) || item->IsSpecialItem())) {
        cell->RemoveBubble();
    } else {
        cell->ShakeBubble();
    }

    // Collect or explode. (The single hit's own floating score joins with
    // the score manager.)
    const bool goalWantsIt = level && level->CanBeCollected(kind);
    if (goalWantsIt && item->CanBeCollectedWithAnimation()) {
        item->StartCollect();
    } else if (IsSolidColorItemType(kind) && CollectorItemsController::getInstance().CanBeCollected(colour)) {
        item->StartCollectToItem(cell, false);
    } else {
        if (goalWantsIt) {
            level->DecreaseItemCountOnGrid(kind);
            level->DecreaseGoal(kind, false);
        }
        item->StartExplode();
    }

    cell->set_CurrentItem(nullptr);
    if (inner) {
        inner->set_CurrentCell(cell);
        inner->OnSubItemCreated();
    }
    AssertInvariants("ExplodeCell");
    return true;
}

std::vector<std::string> Grid::CheckInvariants() const {
    std::vector<std::string> broken;
    for (Cell* cell : WalkOnAll()) {
        const std::string where = " at " + cell->ToString();
        Item* item = cell->get_CurrentItem();
        if (item && item->get_CurrentCell() != cell) broken.push_back("CellAndItemNameEachOther" + where);
        if (!cell->exists && item) broken.push_back("NoItemInMissingCell" + where);
        for (bool diagonals : {false, true}) {
            for (Cell* neighbour : cell->GetCachedNeigbours(diagonals)) {
                if (!neighbour->exists) broken.push_back("NoMissingCellInNeighbours" + where);
            }
        }
        if (cell->itemReserved != (cell->reservedItemType != ItemType::None)) {
            broken.push_back("ReservationHasKind" + where);
        }
        if (cell->itemReserved && cell->get_FallRejections() < 1) broken.push_back("ReservationRejectsFalls" + where);
        if (cell->get_FallRejections() < 0) broken.push_back("FallRejectionsNotNegative" + where);
        if (cell->grid != this) broken.push_back("CellBelongsToGrid" + where);
    }
    return broken;
}

void Grid::AssertInvariants(const char* where) const {
#ifdef PLIMBO_CHECKS
    const std::vector<std::string> broken = CheckInvariants();
    if (broken.empty()) return;
    for (const std::string& invariant : broken) engine::logLine(std::string("board invariant broken after ") + where + ": " + invariant);
    std::abort();
#else
    (void)where;
#endif
}
