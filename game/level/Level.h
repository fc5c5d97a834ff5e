#pragma once
// The state of the level being played: goals, moves, and the per-kind
// counts of items on the board and of items still flying to the goal panel.
// Items raise and lower these counts as they are created and collected; a
// collected item counts as done for the win while it is still flying.
//
// The level owns its goals and item groups; the grid is owned by whoever
// built it (the level builder) and points back here.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/GroupId.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"
#include "game/level/Goal.h"
#include "game/level/ILevelCounters.h"
#include "game/level/ItemGroupMap.h"

class Grid;
class Item;
class LevelBuilder;

class Level : public ILevelCounters {
public:
    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    void set_Grid(Grid* grid) { grid_ = grid; }
    Grid* get_Grid() const { return grid_; }
    void set_Builder(LevelBuilder* builder) { builder_ = builder; }
    LevelBuilder* get_Builder() const { return builder_; }

    void AddGoal(const Goal& goal) { goals_.push_back(goal); }
    std::vector<Goal>& get_Goals() { return goals_; }
    void set_Groups(ItemGroupMap groups) { groups_ = std::move(groups); }
    ItemGroupMap& get_Groups() { return groups_; }

    // The rows above the fill marker: per column, the items that refill it
    // first, lowest first.
    void SetPredefinedFills(std::map<int, std::deque<ItemDescription>> fills);
    bool get_HasPredefinedFills() const { return hasPredefinedFills_; }
    // The next predefined description of the column; false when none is left.
    bool TakePredefinedFill(int column, ItemDescription& out);
    // A new item from the group, or none (no such group, nothing to hand out,
    // or a kind the factory cannot build).
    engine::Ptr<Item> GetItemByGroupId(GroupId id);

    // No lower bound: the count mirrors creations and removals one for one.
    void IncreaseItemCountOnGrid(ItemType kind);
    void DecreaseItemCountOnGrid(ItemType kind);
    int GetItemCountOnGrid(ItemType kind) const override;
    int get_TurnNumber() const override { return turnNumber; }

    // Items of the kind collected and still on their way to the panel.
    void IncreaseFlyingToGoal(ItemType kind);
    void DecreaseFlyingToGoal(ItemType kind);
    int GetFlyingToGoal(ItemType kind) const;

    Goal* GetGoalFromItemType(ItemType kind);
    bool IsGoalCompleted(ItemType kind) const;
    bool IsGoalsCompleted() const;
    bool CanBeCollected(ItemType kind) const;

    // Run whenever an item starts flying to the panel.
    void PreCheckDecreaseGoal(ItemType kind);
    // The flag is kept for callers; it changes nothing.
    void DecreaseGoal(ItemType kind, bool flag);

    // Stops generating a non-cube kind once the board and the flights cover
    // what its goals still need.
    void StopRefillIfNeeded(ItemType kind);
    void StopRefillIfNeeded(ItemType kind, const Goal& goal);
    bool IsRefillStopped(ItemType kind) const;

    int32_t levelNumber = 0;
    bool goalsCompleted = false;
    int32_t moveCount = 0;
    int32_t movesUsed = 0;
    int32_t movesLeftAtCompletion = 0;
    int32_t explosionCount = 0;
    int32_t turnNumber = 0;

private:
    static bool IsKind(ItemType kind) { return IsValidItemType(ItemTypeIndex(kind)); }

    Grid* grid_ = nullptr;
    LevelBuilder* builder_ = nullptr;
    std::vector<Goal> goals_;
    ItemGroupMap groups_;
    std::map<int, std::deque<ItemDescription>> predefinedFills_;
    bool hasPredefinedFills_ = false;
    std::array<int32_t, ItemTypeCount> itemCountOnGrid_{};
    std::array<int32_t, ItemTypeCount> flyingToGoal_{};
    std::array<bool, ItemTypeCount> refillStopped_{};
};
