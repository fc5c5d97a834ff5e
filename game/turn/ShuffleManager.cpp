#include "game/turn/ShuffleManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Node.h"
#include "game/board/BoardInPlay.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/board/ListExt.h"
#include "game/board/Mathf.h"
#include "game/services/GameServices.h"
#include "game/services/LevelSlot.h"

ShuffleManager& ShuffleManager::getInstance() { return LevelSlot<ShuffleManager>::Get("ShuffleManager"); }

ShuffleManager* ShuffleManager::getIfExists() { return LevelSlot<ShuffleManager>::IfExists(); }

void ShuffleManager::cleanUp() { LevelSlot<ShuffleManager>::Drop(); }

bool ShuffleManager::TryShuffle(Grid* grid) { return getInstance().Shuffle(grid); }

void ShuffleManager::SceneReloadedSetups() {
    shuffleCount = 0;
    if (engine::Node* scheduler = BoardInPlay::SchedulerNode()) scheduler->unschedule(kRestoreHintsKey);
}

bool ShuffleManager::Shuffle(Grid* grid) {
    if (!grid || HoldsSpecialItem(*grid)) return false;

    std::vector<Cell*> positions;
    std::vector<Entry> items;
    std::array<int, MatchTypeCount> colourCounts{};
    for (Cell* cell : grid->WalkOnExistings()) {
        if (!IsShufflable(cell)) continue;
        Item* item = cell->get_CurrentItem();
        positions.push_back(cell);
        items.push_back({engine::Ptr<Item>(item), cell});
        const MatchType colour = item->GetMatchType();
        if (IsCubeColor(colour)) ++colourCounts[static_cast<size_t>(MatchTypeIndex(colour))];
    }

    std::vector<MatchType> candidates;
    for (int colour = 0; colour < MatchTypeCount; ++colour) {
        if (colourCounts[static_cast<size_t>(colour)] >= 2) candidates.push_back(static_cast<MatchType>(colour));
    }
    if (candidates.empty()) return false;
    // Whether two shufflable cells touch does not depend on the order, so
    // ask before drawing: a refused board consumes no random numbers.
    if (std::none_of(positions.begin(), positions.end(), HasShufflableNeighbour)) return false;

    const MatchType pairColour = DrawPairColour(candidates);
    ListExt_Shuffle(positions);
    const auto [first, second] = FindAnchorPair(positions);
    if (!first) return false;  // cannot happen after the check above; never move half a board

    for (Cell* anchor : {first, second}) {
        MovePairItemInto(anchor, pairColour, items);
        positions.erase(std::remove(positions.begin(), positions.end(), anchor), positions.end());
    }

    ListExt_Shuffle(items);
    AvoidStayingInPlace(positions, items);
    // One item per remaining position; the bound only guards the promise.
    const size_t moves = std::min(items.size(), positions.size());
    for (size_t j = 0; j < moves; ++j) items[j].item->DoShuffleAnimation(positions[j]);

    ++shuffleCount;
    if (GameEvents& events = GameServices::current().events(); events.active())
        events.emit("shuffle", {{"items", static_cast<int64_t>(moves)}, {"count", shuffleCount}});
    ScheduleHintRestore();
    return true;
}

bool ShuffleManager::HoldsSpecialItem(const Grid& grid) {
    return std::any_of(grid.get_ExistingCells().begin(), grid.get_ExistingCells().end(),
                       [](Cell* cell) { return cell->get_HasItem() && cell->get_CurrentItem()->IsSpecialItem(); });
}

bool ShuffleManager::IsShufflable(const Cell* cell) {
    return cell && cell->exists && cell->get_HasItem() && cell->get_CurrentItem()->CanShuffle();
}

bool ShuffleManager::HasShufflableNeighbour(Cell* cell) {
    const std::vector<Cell*>& neighbours = cell->GetCachedNeigbours(false);
    return std::any_of(neighbours.begin(), neighbours.end(), IsShufflable);
}

MatchType ShuffleManager::DrawPairColour(const std::vector<MatchType>& candidates) {
    // One candidate is no choice and draws nothing, like every other
    // single-entry draw of the game.
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(Mathf::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::pair<Cell*, Cell*> ShuffleManager::FindAnchorPair(const std::vector<Cell*>& positions) {
    for (Cell* cell : positions) {
        for (Cell* neighbour : cell->GetCachedNeigbours(false)) {
            if (IsShufflable(neighbour)) return {cell, neighbour};
        }
    }
    return {nullptr, nullptr};
}

void ShuffleManager::MovePairItemInto(Cell* anchor, MatchType pairColour, std::vector<Entry>& items) {
    // The pair colour is on the board at least twice, so both anchors find one.
    auto found = std::find_if(items.rbegin(), items.rend(),
                              [pairColour](const Entry& entry) { return entry.item->GetMatchType() == pairColour; });
    if (found == items.rend()) return;
    found->item->DoShuffleAnimation(anchor);
    items.erase(std::next(found).base());
}

void ShuffleManager::AvoidStayingInPlace(std::vector<Cell*>& positions, const std::vector<Entry>& items) {
    if (positions.size() < 2) return;  // one item left has nowhere else to go
    for (size_t j = 0; j < std::min(items.size(), positions.size()); ++j) {
        if (positions[j] != items[j].item->get_CurrentCell()) continue;
        std::swap(positions[j], positions[j == 0 ? 1 : j - 1]);
    }
}

void ShuffleManager::ScheduleHintRestore() {
    auto restore = [] {
        ShuffleManager* manager = getIfExists();
        if (manager && manager->restoreHints) manager->restoreHints();
    };
    engine::Node* scheduler = BoardInPlay::SchedulerNode();
    if (!scheduler) {
        // No level is being played (a tool, a bare board): nothing would
        // ever run the delayed call, so hints must not stay off.
        restore();
        return;
    }
    scheduler->scheduleOnce([restore](float) { restore(); }, kRestoreHintsDelay, kRestoreHintsKey);
}
