#include "game/board/FallManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardInPlay.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/FallAnimation.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/services/CounterCheck.h"
#include "game/services/LevelSlot.h"

namespace {
constexpr std::size_t kRefillCellsHint = 45;
constexpr std::size_t kExistingCellsHint = 90;
constexpr float kStackedRefillGap = 100.f;  // one cell above the item still entering
}  // namespace

const engine::Vec2 FallManager::FallReference{0.f, 1200.f};

FallManager::FallManager() : spawnY(FallReference.y), stackThresholdY(FallReference.y - kStackGap) {}

FallManager& FallManager::getInstance() { return LevelSlot<FallManager>::Get("FallManager"); }

void FallManager::cleanUp() {
    FallManager* manager = getIfExists();
    if (!manager) return;
    // The items own their animations and may outlive this manager; cut the
    // link so they never report to the next level's manager.
    for (FallAnimation* animation : manager->fallAnimations) animation->OnManagerGone();
    manager->fallAnimations.clear();
    LevelSlot<FallManager>::Drop();
}

FallManager* FallManager::getIfExists() { return LevelSlot<FallManager>::IfExists(); }

void FallManager::SceneReloadedSetups() {
    BoardLevel* built = levelBuilder ? levelBuilder->get_BoardLevel() : nullptr;
    level = built ? built : BoardInPlay::Level();
    grid = level ? level->get_Grid() : nullptr;
    mechanicAnimations = 0;
    statAnimations = 0;
    fallingCount = 0;
    waitingFallBlockers = 0;
    running = false;
    existingCells.clear();
    refillCells.clear();
    existingCells.reserve(kExistingCellsHint);
    refillCells.reserve(kRefillCellsHint);
    if (!grid) return;
    for (Cell* cell : grid->WalkOnExistings()) {
        existingCells.push_back(cell);
        if (cell->isRefillCell) refillCells.push_back(cell);
    }
}

bool FallManager::IsExistingCell(const Cell* cell) { return cell && cell->exists; }

void FallManager::Update() {
    if (!running || !level || waitingFallBlockers >= 1) return;
    GravityPass();
    RefillPass();
    UpdateFallAnimations();
}

void FallManager::GravityPass() {
    // Bottom row first: a whole stack above a hole drops one cell per frame,
    // and no item moves twice in one frame.
    for (Cell* cell : existingCells) {
        if (!cell->get_HasItem() || !cell->CanItemFallFromThisCell()) continue;
        Cell* below = cell->fallCell;
        if (!IsExistingCell(below) || below->get_HasItem() || !below->CanItemsFallInside()) continue;
        FallItemInCell(cell, below);
    }
}

void FallManager::RefillPass() {
    for (Cell* cell : refillCells) {
        if (cell->get_HasItem() || !cell->CanItemFallFromThisCell() || !cell->CanItemsFallInside()) continue;
        RefillCell(cell);
    }
}

void FallManager::RefillCell(Cell* cell) {
    engine::Ptr<Item> item = cell->CreateRefillItem();
    if (!item) return;  // stays empty until a later frame yields one
    engine::Node* node = item->GetDisplayNode();
    // Above every row until it lands.
    if (node && grid) node->setLocalZOrder(item->get_BaseDrawOrder() + grid->height);
    if (item->get_Removed()) return;
    cell->set_CurrentItem(item.get());
    item->entering = true;

    float startY = spawnY;
    Cell* below = cell->fallCell;
    if (below && below->get_HasItem()) {
        Item* previous = below->get_CurrentItem();
        engine::Node* previousNode = previous->GetDisplayNode();
        // A refill cell that keeps producing stacks its items one cell
        // apart instead of spawning them on top of each other.
        if (previous->falling && previous->entering && previous->get_FallAnimation() && previousNode &&
            previousNode->getPositionY() > stackThresholdY) {
            startY = previousNode->getPositionY() + kStackedRefillGap;
        }
    }
    if (node) node->setPosition({cell->GetFrozenPosition().x, startY});
    item->AppendFallAnimation(cell);
}

void FallManager::FallItemInCell(Cell* from, Cell* to) {
    if (!from || !to) return;
    engine::Ptr<Item> item(from->get_CurrentItem());  // the cell change may drop the last reference
    if (!item) return;
    item->falling = true;
    item->AppendFallAnimation(to);
    to->set_CurrentItem(item.get());
    if (engine::Node* node = item->GetDisplayNode()) { node->setLocalZOrder(item->get_BaseDrawOrder() + to->Y); }
}

void FallManager::UpdateFallAnimations() {
    updatingAnimations = true;
    for (updateCursor = 0; updateCursor < static_cast<std::ptrdiff_t>(fallAnimations.size()); ++updateCursor) {
        fallAnimations[static_cast<std::size_t>(updateCursor)]->Update();
    }
    updatingAnimations = false;
}

void FallManager::addFallAnimation(FallAnimation* animation) {
    if (animation && std::find(fallAnimations.begin(), fallAnimations.end(), animation) == fallAnimations.end()) {
        fallAnimations.push_back(animation);
    }
}

void FallManager::removeFallAnimation(FallAnimation* animation) {
    const auto found = std::find(fallAnimations.begin(), fallAnimations.end(), animation);
    if (found == fallAnimations.end()) return;
    const std::ptrdiff_t index = found - fallAnimations.begin();
    fallAnimations.erase(found);
    // A landing may remove other items (and their animations) mid-pass.
    if (updatingAnimations && index <= updateCursor) --updateCursor;
}

void FallManager::RemoveOneFall() { LowerCounter(fallingCount, "FallManager falling count"); }

void FallManager::DecreaseMechanicAnimation() {
    // Not clamped: a negative count shows the imbalance to the rest check.
    if (mechanicAnimations <= 0) ReportLoweredBelowZero("FallManager mechanic animations");
    --mechanicAnimations;
}

void FallManager::DecreaseStatAnimation() {
    if (statAnimations <= 0) ReportLoweredBelowZero("FallManager stat animations");
    --statAnimations;
}

void FallManager::DecreaseWaitingFallBlocker() {
    LowerCounter(waitingFallBlockers, "FallManager waiting-fall blockers");
}
