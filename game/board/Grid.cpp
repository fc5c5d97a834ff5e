/*
 * Resolves taps and single hits on the board and keeps the links and lists they need. A tap looks
 * up the cell's group, counts the move, sends cells through ExplodeCell or fuses power-ups into a
 * combo, and ends in FinishTap. When a cube group blasts, ExplodeCell is given the group, which
 * gathers bubble and neighbour scores until the tap raises them as one sum; a hit without a group
 * raises its own. Items being hit are held in local pointers, because clearing their cell may drop
 * the last reference. LinkCells has to run before anything relies on fallCell, cellAbove or
 * cellBelow.
 */
#include "game/board/Grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/board/CanCastShadowComponent.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/Ext.h"
#include "game/board/IComboItem.h"
#include "game/board/ISpecialItem.h"
#include "game/board/Item.h"
#include "game/board/MatchFinder.h"
#include "game/board/SolidColorItem.h"
#include "game/services/GameServices.h"
#include "game/services/SoundManager.h"

namespace {

constexpr float kComboDelay = 0.3f;  // from the tap to the combo going off

// The tapped power-up and every power-up touching it fly into the tapped
// cell and become one combo item there, set off 0.3 s later. The combo
// takes a group of its own (the tap's goes back to the pool when the tap is
// over) and keeps it, with its cells rejecting falls, until the combo ends.
// False when no combo could be made: the tapped power-up then fires alone
// rather than swallowing the move.
bool FuseCombo(Grid& grid, Cell* tapped) {
    BoardBuilder* builder = grid.level ? grid.level->get_BoardBuilder() : nullptr;
    MatchGroupPtr group = builder ? grid.GetMatch(tapped) : nullptr;
    if (!group || !group->isCombo) return false;
    engine::Ptr<Item> made = builder->CreateComboItem(group.get(), tapped->GetFrozenPosition());
    auto* combo = (made ? made->AsSpecialItem() : nullptr);
    // Both interfaces are checked before the loop below empties a cell, so when the combo cannot
    // be used the tapped power-up is still in place to fire alone.
    auto* fused = dynamic_cast<IComboItem*>(made.get());
    if (!combo || !fused) {
        engine::logOnce("Grid:combo", "Grid: no combo item for a combo group; the tapped power-up fires alone");
        if (made) made->RemoveSelf();
        return false;
    }
    for (Cell* cell : group->cells) {
        cell->RejectsFallInside();  // every one, released once by the combo
        if (!cell->get_HasItem()) continue;
        // Held here because clearing the cell may release the part, and MoveToComboItem still runs
        // on it afterwards.
        engine::Ptr<Item> part(cell->get_CurrentItem());
        fused->AddScore(part->GetScore());
        if (cell->hasBubble) cell->RemoveBubble();
        auto* power = (part ? part->AsSpecialItem() : nullptr);
        if (power) power->DisplayComboHint(false);
        cell->set_CurrentItem(nullptr);
        if (power) power->MoveToComboItem(tapped);
    }
    // Handed over after the loop, which still walks group->cells; the local pointer is empty from
    // here on.
    fused->SetComboGroup(std::move(group));
    tapped->set_CurrentItem(made.get());
    builder->setCellItemSpritePosition(tapped, made.get());
    combo->StartAutoExplode(kComboDelay);
    return true;
}

}  // namespace

Grid::Grid(Columns cells_) : cells(std::move(cells_)) {
    width = static_cast<int>(cells.size());
    height = cells.empty() ? 0 : static_cast<int>(cells.front().size());
    for (Cell* cell : WalkOnAll()) {
        cell->grid = this;
        if (cell->exists) existingCells.push_back(cell);
    }
    matchFinder = std::make_unique<MatchFinder>(this);
}

// Defined here, where MatchFinder is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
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
    // The column's own length decides, not height: with height 9 and a column of 7, rows 7 and 8
    // give null.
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
        // Cleared first because the loop below stops as soon as fallCell is set; on a second
        // linking an old value would otherwise stay.
        cell->fallCell = nullptr;
        // fallCell jumps over gaps while cellBelow does not. With rows 0 and 3 existing and 1 and
        // 2 missing, the cell in row 3 gets row 0 as fallCell and null as cellBelow; the cell in
        // row 0 gets null for both.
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

void Grid::UserPerfomedTouchOnCell(Cell* cell) {
    if (!cell || !cell->get_HasItem()) return;
    engine::Ptr<Item> item(cell->get_CurrentItem());  // alive through its own removal
    if (item->lastTryExplodeFrame == Ext_getCurrentFrame() || !item->CanBeTapped()) {
        TapEvent(*cell, "cannot_be_tapped");
        item->PlayWrongMove();
        return;
    }
    // The group goes back to the pool when the tap is over.
    MatchGroupPtr group = GetMatch(cell);
    if (!group) {
        TapEvent(*cell, "no_group");
        item->PlayWrongMove();
    } else if (item->IsSpecialItem()) {
        // Tested before CanExplode, so a power-up goes off whatever that flag says about its
        // group.
        TapEvent(*cell, nullptr);
        ResolvePowerUpTap(cell, *group);
    } else if (group->CanExplode) {
        TapEvent(*cell, nullptr);
        ResolveCubeGroupTap(cell, *group);
    } else {
        // A lone or falling cube, or an obstacle without a group.
        TapEvent(*cell, "no_group");
        item->PlayWrongMove();
    }
    // FuseCombo changes cells without going through ExplodeCell, so this check covers the combo
    // case.
    AssertInvariants("UserPerfomedTouchOnCell");
}

void Grid::ResolvePowerUpTap(Cell* cell, MatchGroup& group) {
    engine::Ptr<Item> item(cell->get_CurrentItem());
    if (level) level->IncreaseMoveCount();
    if (level && item->CanRaiseScore()) level->RaiseScore(group.score, cell->GetFrozenPosition(), MatchType::None);
    if (!group.isCombo || !FuseCombo(*this, cell)) ExplodeCell(cell, nullptr, ExplodeCause::Tap);
    FinishTap();
}

void Grid::ResolveCubeGroupTap(Cell* cell, MatchGroup& group) {
    // Read before the blast: afterwards the cell may be empty or hold the new power-up.
    const bool tappedCube = IsSolidColorItemType(cell->get_CurrentItem()->GetItemType());
    if (level) level->IncreaseMoveCount();
    // The tapped cell comes first, so a new power-up exists before the
    // other cubes start flying into it.
    for (size_t i = 0; i < group.cells.size(); ++i) ExplodeCell(group.cells[i], &group, ExplodeCause::Match);
    // Comes after the loop because ExplodeCell adds bubble and neighbour scores to the group as it
    // goes.
    if (level) level->RaiseScore(group.score, cell->GetFrozenPosition(), group.MatchType);
    FinishTap();
    if (tappedCube) SoundManager::playEffectSound(SoundManager::BlockExplode);
}

void Grid::FinishTap() {
    if (!level) return;
    level->ExplodeEnded();
    level->TouchOccured();
}

void Grid::TapEvent(const Cell& cell, const char* refusal) {
    GameEvents& events = GameServices::current().events();
    if (!events.active()) return;
    std::vector<GameEventField> fields = {{"x", cell.X}, {"y", cell.Y}, {"accepted", refusal == nullptr}};
    if (refusal) fields.push_back({"reason", std::string(refusal)});
    events.emit("tap", std::move(fields));
}

bool Grid::ExplodeCell(Cell* cell, MatchGroup* group, ExplodeCause cause) {
    if (!cell) return false;
    if (!cell->get_HasItem()) {
        cell->ShakeBubble();
        return false;
    }
    engine::Ptr<Item> item(cell->get_CurrentItem());  // alive through its own removal
    // Node, colour and kind are taken before the hit, so the later steps work with what the item
    // was when struck.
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
            // Keeps the node alive between leaving its old parent and joining the new one.
            engine::Ptr<engine::Node> keepNode(innerNode);
            innerNode->removeFromParent(false);
            node->getParent()->addChild(keepNode, inner->get_BaseDrawOrder() + cell->Y);
            keepNode->setPosition(node->getPosition());
        }
    }

    if (item->GetShadowCaster()) CanCastShadowComponent::HideShadow();
    if (level) level->IncreaseExplosionCount();
    if (GameEvents& events = GameServices::current().events(); events.active())
        events.emit("explode", {{"x", cell->X},
                                {"y", cell->Y},
                                {"kind", events.kindName(static_cast<int>(kind))},
                                {"cause", std::string(ExplodeCauseName(cause))}});

    if (cell->hasBubble && (IsSolidColorItemType(kind) || item->IsSpecialItem())) {
        cell->RemoveBubble();
    } else {
        cell->ShakeBubble();
    }
    // Goes by the frame stamp rather than the branch above, so a cell stamped earlier in this same
    // frame counts too.
    const bool bubblePoppedNow = Ext_getCurrentFrame() == cell->bubbleRemovedFrame;

    if (group && group->createsSpecialItem) {
        // Cubes merging into a power-up skip CollectOrExplode, so their goal is lowered here.
        if (level) level->DecreaseGoal(kind, false);
        if (auto* cube = dynamic_cast<SolidColorItem*>(item.get())) {
            cube->MoveToSpecialItem(group->ClickedCell);
        } else {
            CollectOrExplode(*item, cell, kind, colour);  // cube groups hold cubes only
        }
    } else {
        if (!group && level && item->CanRaiseScore()) {
            const int bonus = bubblePoppedNow ? Cell::kBubbleScore : 0;
            level->RaiseScore(item->GetScore() + bonus, node ? node->getPosition() : cell->GetFrozenPosition(), colour);
        }
        CollectOrExplode(*item, cell, kind, colour);
    }

    // The cell has to be empty before a new power-up or a released inner item moves in; clearing
    // it later would throw them out.
    cell->set_CurrentItem(nullptr);
    if (group) {
        if (bubblePoppedNow) group->score += Cell::kBubbleScore;
        // Just the clicked cell makes the power-up, so a group leaves one at most, and it is in
        // place before the neighbours are hit.
        if (group->createsSpecialItem && cell == group->ClickedCell) CreateGroupSpecialItem(cell, *group);
        ExplodeReactingNeighbours(cell, *group, colour);
    }
    // The inner item enters after the neighbours are hit and learns its cell before
    // OnSubItemCreated runs.
    if (inner) {
        inner->set_CurrentCell(cell);
        inner->OnSubItemCreated();
    }
    // Neighbour hits reach this line while the outer ExplodeCell is still at work, so the
    // invariants have to hold at that point as well.
    AssertInvariants("ExplodeCell");
    return true;
}

// Tries three endings in order: fly to the goal, fly to a collector, explode in place. The goal is
// lowered here just for the last one, when the level wants the item but neither flight applies;
// with the first two nothing is counted in this method.
void Grid::CollectOrExplode(Item& item, Cell* cell, ItemType kind, MatchType colour) {
    const bool goalWantsIt = level && level->CanBeCollected(kind);
    if (goalWantsIt && item.CanBeCollectedWithAnimation()) {
        item.StartCollect();
    } else if (IsSolidColorItemType(kind) && CollectorItemsController::getInstance().CanBeCollected(colour)) {
        item.StartCollectToItem(cell, false);
    } else {
        if (goalWantsIt) {
            level->DecreaseItemCountOnGrid(kind);
            level->DecreaseGoal(kind, false);
        }
        item.StartExplode();
    }
}

void Grid::CreateGroupSpecialItem(Cell* cell, const MatchGroup& group) {
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    if (!builder) return;
    engine::Ptr<Item> special =
        builder->CreateSpecialItem(group.specialItemType, group.MatchType, cell->GetFrozenPosition(), cell);
    if (!special) return;  // no class for the kind yet: the cell stays empty
    auto* power = (special ? special->AsSpecialItem() : nullptr);
    if (power) power->StartAnimations();
    cell->set_CurrentItem(special.get());
    builder->setCellItemSpritePosition(cell, special.get());
    CanCastShadowComponent::CastShadowIfPossible(cell);
    if (power) power->PlaySpecialItemCreationAnimation();
    if (GameEvents& events = GameServices::current().events(); events.active())
        events.emit(
            "power_up_made",
            {{"x", cell->X}, {"y", cell->Y}, {"kind", events.kindName(static_cast<int>(special->GetItemType()))}});
    SoundManager::playEffectSound(SoundManager::SpecialItemCreate);
}

void Grid::ExplodeReactingNeighbours(Cell* cell, MatchGroup& group, MatchType colour) {
    const int frame = Ext_getCurrentFrame();
    for (Cell* neighbour : cell->GetCachedNeigbours(false)) {
        if (!neighbour->get_HasItem()) continue;
        engine::Ptr<Item> item(neighbour->get_CurrentItem());
        if (!item->CanExplodeDueToExplodeInNeigbour(colour)) continue;
        if (item->releasedFrame == frame) continue;  // just left its container in this blast
        if (std::find(group.cells.begin(), group.cells.end(), neighbour) != group.cells.end()) continue;
        // The group raises one score for everything it destroyed.
        item->raisesScore = false;
        // Passes no group, so the neighbour's own neighbours are not asked and the blast ends one
        // step from the group.
        ExplodeCell(neighbour, nullptr, ExplodeCause::Neighbour);
        // The pointer held above allows these questions after removal. An item worth 20 that takes
        // the hit but stays adds 0, unless it scores on each hit and may do so this turn; once
        // gone from the cell it adds 20.
        const bool leftCell = item->get_CurrentCell() != neighbour || item->get_Removed();
        if (leftCell || (item->CanGenerateScoreOnEachTryExplode() && item->CanGenerateScoreThisTurn())) {
            group.score += item->GetScore();
        }
        // Restored because an item that survived can be hit on its own later.
        item->raisesScore = true;
    }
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
        // Two flags compared: fails for a reserved cell with kind None and for an unreserved one
        // that still names a kind.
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
    // Logs the full set before aborting, so one run shows everything that broke. Without
    // PLIMBO_CHECKS the walk is left out.
    const std::vector<std::string> broken = CheckInvariants();
    if (broken.empty()) return;
    for (const std::string& invariant : broken)
        engine::logLine(std::string("board invariant broken after ") + where + ": " + invariant);
    std::abort();
#else
    (void)where;
#endif
}
