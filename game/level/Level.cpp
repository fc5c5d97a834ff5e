#include "game/level/Level.h"

#include "game/board/Item.h"
#include "game/level/LevelBuilder.h"
#include "game/play/IGoalPanel.h"

void Level::IncreaseItemCountOnGrid(ItemType kind) {
    if (IsKind(kind)) ++itemCountOnGrid_[ItemTypeIndex(kind)];
}

void Level::DecreaseItemCountOnGrid(ItemType kind) {
    if (IsKind(kind)) --itemCountOnGrid_[ItemTypeIndex(kind)];
}

int Level::GetItemCountOnGrid(ItemType kind) const {
    return IsKind(kind) ? itemCountOnGrid_[ItemTypeIndex(kind)] : 0;
}

void Level::IncreaseFlyingToGoal(ItemType kind) {
    if (IsKind(kind)) ++flyingToGoal_[ItemTypeIndex(kind)];
}

void Level::DecreaseFlyingToGoal(ItemType kind) {
    if (IsKind(kind) && flyingToGoal_[ItemTypeIndex(kind)] > 0) --flyingToGoal_[ItemTypeIndex(kind)];
}

int Level::GetFlyingToGoal(ItemType kind) const {
    return IsKind(kind) ? flyingToGoal_[ItemTypeIndex(kind)] : 0;
}

Goal* Level::GetGoalFromItemType(ItemType kind) {
    for (Goal& goal : goals_) {
        if (goal.Type == kind) return &goal;
    }
    return nullptr;
}

bool Level::IsGoalCompleted(ItemType kind) const {
    for (const Goal& goal : goals_) {
        if (goal.Type == kind && goal.Count > GetFlyingToGoal(kind)) return false;
    }
    return true;
}

bool Level::IsGoalsCompleted() const {
    for (const Goal& goal : goals_) {
        if (goal.Count > GetFlyingToGoal(goal.Type)) return false;
    }
    return true;
}

bool Level::CanBeCollected(ItemType kind) const {
    for (const Goal& goal : goals_) {
        if (goal.Type == kind && goal.Count > 0) return true;
    }
    return false;
}

void Level::PreCheckDecreaseGoal(ItemType kind) {
    (void)kind;
    for (const Goal& goal : goals_) {
        if (goal.Count > 0) return;
    }
    // Every goal is already met: the jelly stops spreading and taps are
    // blocked here once the jelly manager and the tap listener exist.
}

void Level::DecreaseGoal(ItemType kind, bool flag) {
    (void)flag;
    IGoalPanel* panel = builder_ ? builder_->scene : nullptr;
    for (Goal& goal : goals_) {
        if (goal.Type != kind) continue;
        goal.Decrease(1);
        StopRefillIfNeeded(kind, goal);
        const int icon = panel ? panel->getGoalIdx(kind) : -1;
        if (icon >= 0) panel->updateGoalCount(icon, goal.Count);
    }
    if (goalsCompleted) return;
    for (const Goal& goal : goals_) {
        if (goal.Count > 0) return;
    }
    // Won. Tap block, jelly stop and hint reset join with their services.
    goalsCompleted = true;
    movesLeftAtCompletion = moveCount - movesUsed;
}

void Level::StopRefillIfNeeded(ItemType kind) {
    for (const Goal& goal : goals_) {
        if (goal.Type == kind) StopRefillIfNeeded(kind, goal);
    }
}

void Level::StopRefillIfNeeded(ItemType kind, const Goal& goal) {
    if (IsSolidColorItemType(kind) || !IsKind(kind)) return;
    if (GetItemCountOnGrid(kind) + GetFlyingToGoal(kind) < goal.Count) return;
    refillStopped_[ItemTypeIndex(kind)] = true;
    groups_.StopGenerationForItemType(kind);
}

bool Level::IsRefillStopped(ItemType kind) const {
    return IsKind(kind) && refillStopped_[ItemTypeIndex(kind)];
}

void Level::SetPredefinedFills(std::map<int, std::deque<ItemDescription>> fills) {
    predefinedFills_ = std::move(fills);
    hasPredefinedFills_ = true;
}

bool Level::TakePredefinedFill(int column, ItemDescription& out) {
    if (!hasPredefinedFills_) return false;
    auto queue = predefinedFills_.find(column);
    if (queue == predefinedFills_.end() || queue->second.empty()) return false;
    out = queue->second.front();
    queue->second.pop_front();
    return true;
}

engine::Ptr<Item> Level::GetItemByGroupId(GroupId id) {
    ItemGroup* group = id != NoGroupId ? groups_.Find(id) : nullptr;
    if (!group || !builder_) return nullptr;
    const ItemDescription description = group->GetItemDescription();
    if (!description.valid) return nullptr;
    return builder_->CreateItemFromItemGroupEntry(description);
}
