/*
 * Keeps the score of the level in play and decides, frame by frame, whether it has been won or has
 * run out of moves. A collected item is counted as flying first and lowers its goal through
 * DecreaseGoal later, so the win checks set the flying count against what the goals still need.
 * Goal and move changes are pushed to the panel and the screen where these exist, and the rules
 * run the same without them. Tap blocks are counted requests held by TapListener, so a raise and
 * its lowering have to pair up.
 */
#include "game/level/Level.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/board/BubbleController.h"
#include "game/board/FallManager.h"
#include "game/board/IExplodeAware.h"
#include "game/board/IGoalPanel.h"
#include "game/board/ITouchAware.h"
#include "game/board/Item.h"
#include "game/board/TapListener.h"
#include "game/level/ILevelScreen.h"
#include "game/level/LevelBuilder.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/CounterCheck.h"
#include "game/turn/HintManager.h"
#include "game/turn/ScoreManager.h"

// ---- goals ----

void Level::AddGoal(const Goal& goal) {
    // After the last goal of equal or higher order: a stable sort, highest first.
    const auto at = std::find_if(goals_.begin(), goals_.end(),
                                 [&](const Goal& other) { return other.displayOrder < goal.displayOrder; });
    // With orders 5, 3, 3 a new 4 lands between the 5 and the first 3, and a new 3 goes to the
    // end.
    goals_.insert(at, goal);
    StopRefillIfNeeded(goal.Type);
}

void Level::SetGoals(const std::vector<Goal>& goals) {
    goals_.clear();
    for (const Goal& goal : goals) AddGoal(goal);
}

// The pointer leads into goals_, so a later AddGoal or SetGoals can invalidate it.
Goal* Level::GetGoalFromItemType(ItemType kind) {
    for (Goal& goal : goals_) {
        if (goal.Type == kind) return &goal;
    }
    return nullptr;
}

// True for a kind without a goal. A count of 3 with three items flying is also complete, before
// any of them has lowered the goal.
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
        // Flights are not subtracted here, so a goal of 2 with two items on their way still
        // accepts more.
        if (goal.Type == kind && goal.Count > 0) return true;
    }
    return false;
}

void Level::PreCheckDecreaseGoal(ItemType kind) {
    (void)kind;
    for (const Goal& goal : goals_) {
        if (goal.Count > 0) return;
    }
    StopJellySpreading();
    TapListener::IncreaseBlockRequest();
}

void Level::DecreaseGoal(ItemType kind, bool flag) {
    (void)flag;
    for (Goal& goal : goals_) {
        if (goal.Type != kind) continue;
        goal.Decrease(1);
        // Runs after the decrease, so the board and the flights are measured against the reduced
        // count.
        StopRefillIfNeeded(kind, goal);
        ShowGoalCount(goal);
    }
    // From here on the code runs once per level: the flag keeps later landings from overwriting
    // movesLeftAtCompletion or raising a second tap block.
    if (goalsCompleted) return;
    for (const Goal& goal : goals_) {
        // Looks at the plain count, not the flights, so completion waits until the last needed
        // item has lowered its goal.
        if (goal.Count > 0) return;
    }
    goalsCompleted = true;
    StopJellySpreading();
    movesLeftAtCompletion = moveCount - movesUsed;
    // Never lowered: the next level resets the count.
    TapListener::IncreaseBlockRequest();
    StopHints();
}

void Level::IncreaseGoal(ItemType kind) {
    for (Goal& goal : goals_) {
        if (goal.Type != kind) continue;
        goal.Increase(1);
        ShowGoalCount(goal);
    }
}

int Level::LeftBubbleCount() const {
    for (const Goal& goal : goals_) {
        if (goal.Type == ItemType::Bubble) {
            return goal.initialCount - BubbleController::getInstance().get_AddedBubbleCount();
        }
    }
    return 0;
}

// ---- moves ----

void Level::IncreaseMoveCount() {
    ++movesUsed;
    ++turnNumber;
    ShowMovesLeft();
    // The flag is cleared by ContinueLevel, so the block can rise again at the new limit: with 20
    // moves and one continue, at move 20 and then at move 25.
    if (movesUsed == moveCount && !lastMoveBlockRaised_) {
        lastMoveBlockRaised_ = true;
        TapListener::IncreaseBlockRequest();
    }
}

void Level::ContinueLevel() {
    // Lowers only the block this level raised; TapListener's count may hold requests from others.
    if (lastMoveBlockRaised_) {
        lastMoveBlockRaised_ = false;
        TapListener::DecreaseBlockRequest();
    }
    // The limit grows and movesUsed stays, so 20 of 20 becomes 20 of 25, and onFrame goes back to
    // zeroing the out-of-moves count.
    moveCount += ExtraMoveCountABValue;
    ShowMovesLeft();
    ResumeHints();
}

// ---- board counts ----

void Level::IncreaseItemCountOnGrid(ItemType kind) {
    // IsKind guards the array index: a value outside the valid types is ignored here and reads as
    // 0 in GetItemCountOnGrid.
    if (IsKind(kind)) ++itemCountOnGrid_[ItemTypeIndex(kind)];
}

void Level::DecreaseItemCountOnGrid(ItemType kind) {
    if (IsKind(kind)) --itemCountOnGrid_[ItemTypeIndex(kind)];
}

int Level::GetItemCountOnGrid(ItemType kind) const { return IsKind(kind) ? itemCountOnGrid_[ItemTypeIndex(kind)] : 0; }

void Level::IncreaseFlyingToGoal(ItemType kind) {
    if (IsKind(kind)) ++flyingToGoal_[ItemTypeIndex(kind)];
}

void Level::DecreaseFlyingToGoal(ItemType kind) {
    if (!IsKind(kind)) return;
    int32_t& flying = flyingToGoal_[ItemTypeIndex(kind)];
    LowerCounter(flying, "Level flying to goal of kind " + std::to_string(ItemTypeIndex(kind)));
}

int Level::GetFlyingToGoal(ItemType kind) const { return IsKind(kind) ? flyingToGoal_[ItemTypeIndex(kind)] : 0; }

bool Level::IsAnyGoalItemFlying() const {
    return std::any_of(flyingToGoal_.begin(), flyingToGoal_.end(), [](int32_t flying) { return flying > 0; });
}

// ---- item groups and refill ----

void Level::StopRefillIfNeeded(ItemType kind) {
    for (const Goal& goal : goals_) {
        if (goal.Type == kind) StopRefillIfNeeded(kind, goal);
    }
}

void Level::StopRefillIfNeeded(ItemType kind, const Goal& goal) {
    if (IsSolidColorItemType(kind) || !IsKind(kind)) return;
    // With a goal of 10, 7 on the board and 3 flying stop the kind, while 7 and 2 let it go on.
    if (GetItemCountOnGrid(kind) + GetFlyingToGoal(kind) < goal.Count) return;
    // The stop is one-way: the flag is not lowered again, and the groups lose the kind's entries.
    refillStopped_[ItemTypeIndex(kind)] = true;
    groups_.StopGenerationForItemType(kind);
}

bool Level::IsRefillStopped(ItemType kind) const { return IsKind(kind) && refillStopped_[ItemTypeIndex(kind)]; }

int Level::CanGenerateCount(ItemType kind) const {
    const Goal* last = nullptr;
    for (const Goal& goal : goals_) {
        if (goal.Type == kind) last = &goal;
    }
    // Flights are left out, and the result can fall below zero: a count of 4 with 6 on the board
    // gives -2.
    return last ? last->Count - GetItemCountOnGrid(kind) : -1;
}

void Level::SetPredefinedFills(std::map<int, std::deque<ItemDescription>> fills) {
    predefinedFills_ = std::move(fills);
    hasPredefinedFills_ = true;
}

bool Level::TakePredefinedFill(int column, ItemDescription& out) {
    if (!hasPredefinedFills_) return false;
    auto queue = predefinedFills_.find(column);
    // On false, out is left as the caller passed it.
    if (queue == predefinedFills_.end() || queue->second.empty()) return false;
    out = queue->second.front();
    queue->second.pop_front();
    return true;
}

engine::Ptr<Item> Level::GetItemByGroupId(GroupId id) {
    ItemGroup* group = id != NoGroupId ? groups_.Find(id) : nullptr;
    // The builder is checked before the group is asked, so no description is drawn that nothing
    // could build.
    if (!group || !builder_) return nullptr;
    const ItemDescription description = group->GetItemDescription();
    if (!description.valid) return nullptr;
    return builder_->CreateItemFromItemGroupEntry(description);
}

// ---- colours ----

void Level::AddColourSeen(MatchType colour) {
    if (IsCubeColor(colour)) coloursSeen_.insert(colour);
}

// ---- listeners ----

void Level::AddTouchListener(ITouchAware* listener) {
    if (listener && std::find(touchListeners_.begin(), touchListeners_.end(), listener) == touchListeners_.end()) {
        touchListeners_.push_back(listener);
    }
}

void Level::RemoveTouchListener(ITouchAware* listener) {
    // Overwriting instead of erasing keeps the later entries at their index, so a walk in progress
    // skips nobody. The empty slots remain until cleanUp.
    std::replace(touchListeners_.begin(), touchListeners_.end(), listener, static_cast<ITouchAware*>(nullptr));
}

void Level::AddExplodeListener(IExplodeAware* listener) {
    if (listener &&
        std::find(explodeListeners_.begin(), explodeListeners_.end(), listener) == explodeListeners_.end()) {
        explodeListeners_.push_back(listener);
    }
}

void Level::RemoveExplodeListener(IExplodeAware* listener) {
    std::replace(explodeListeners_.begin(), explodeListeners_.end(), listener, static_cast<IExplodeAware*>(nullptr));
}

void Level::TouchOccured() {
    // By index: a listener may add another or clear its own entry.
    for (std::size_t i = 0; i < touchListeners_.size(); ++i) {
        // The size is read again on each step, so a listener added during the walk is called in
        // the same walk. The pointer is copied out first because adding may move the vector's
        // storage.
        if (ITouchAware* listener = touchListeners_[i]) listener->TouchOccured();
    }
}

void Level::ExplodeEnded() {
    if (ArePowerUpEffectsRunning()) return;
    for (std::size_t i = 0; i < explodeListeners_.size(); ++i) {
        if (IExplodeAware* listener = explodeListeners_[i]) listener->ExplosionOccured(moveCount - movesUsed);
    }
}

// ---- the end of the level ----

void Level::DecreaseBlockWin() { LowerCounter(blockWin_, "Level block win"); }

bool Level::IsBoardSettled() const {
    // Asks for an existing manager only, so the question does not create one.
    const FallManager* falls = FallManager::getIfExists();
    return !(falls && falls->AreThereActiveAnimations()) && !IsAnyGoalItemFlying();
}

void Level::onFrame(float dt) {
    (void)dt;  // falls read the engine's frame delta
    UpdateHints();
    // Falls advance before the settled test, which therefore sees this frame's animations.
    FallManager::getInstance().Update();
    UpdateUfos();

    const bool settled = IsBoardSettled() && blockWin_ == 0;
    const bool goalsMet = IsGoalsCompleted();
    if (!settled || !goalsMet) {
        completeFrames = 0;
    } else if (completeFrames++ >= kSettledFramesBeforeResult && screen_) {
        // The old count is compared, so settled frames 1 to 30 pass silently and the 31st reports.
        // The count is not reset by reporting, so later settled frames report again while the
        // screen is set.
        screen_->levelComplete();
    }
    // Met goals clear this count, so a win on the last move never ends as out of moves.
    if (!settled || movesUsed < moveCount || goalsMet) {
        outOfMovesFrames = 0;
    } else if (outOfMovesFrames++ >= kSettledFramesBeforeResult && screen_) {
        screen_->levelOutOfMoves();
    }
}

// ---- hints ----
// Only the manager of a level in play: a flight that lands after the
// level's tear-down must not bring back a manager without a level.

namespace {
HintManager* HintsOf(const Level* level) {
    HintManager* hints = HintManager::getIfExists();
    return hints && hints->get_Level() == level ? hints : nullptr;
}
}  // namespace

void Level::UpdateHints() {
    if (HintManager* hints = HintsOf(this)) hints->Update();
}

void Level::StopHints() {
    if (HintManager* hints = HintsOf(this)) {
        hints->set_HintsEnabled(false);
        hints->StopSpecialItemMarks();
    }
}

void Level::ResumeHints() {
    if (HintManager* hints = HintsOf(this)) hints->set_HintsEnabled(true);
}

void Level::cleanUp() {
    if (cleanedUp_) return;
    cleanedUp_ = true;  // the builder's tear-down calls back here
    if (builder_) builder_->cleanUp();
    // Items leaving with the board clear their entries; nothing may call
    // them after the level ends.
    touchListeners_.clear();
    explodeListeners_.clear();
    // Without a screen, a late onFrame reports no result and move changes are no longer shown.
    screen_ = nullptr;
    // The jelly manager goes here once the level owns one.
}

// ---- the screen ----

IGoalPanel* Level::GoalPanel() const { return builder_ ? builder_->scene : nullptr; }

void Level::ShowGoalCount(const Goal& goal) const {
    IGoalPanel* panel = GoalPanel();
    const int icon = panel ? panel->getGoalIdx(goal.Type) : -1;
    // A missing panel gives -1 above, so a valid icon also proves that the panel exists.
    if (icon >= 0) panel->updateGoalCount(icon, goal.Count);
}

void Level::ShowMovesLeft() const {
    if (screen_) screen_->setMovesLeft(moveCount - movesUsed);
}

// Defined here because the conversion to the base pointer needs the full LevelBuilder type, which
// the header only declares.
BoardBuilder* Level::get_BoardBuilder() const { return builder_; }

std::vector<GroupId> Level::ChooseRefillGroups(const std::vector<GroupId>& fillGroupIds,
                                               const std::vector<int>& fillWeights,
                                               const std::vector<GroupId>& intervalGroupIds) {
    // Passes the level's own explosion count, the same one GetIntervalCompletedGroups uses, so
    // both measure intervals alike.
    return groups_.ChooseRefillGroups(fillGroupIds, fillWeights, intervalGroupIds, explosionCount);
}

void Level::RaiseScore(int amount, engine::Vec2 position, MatchType colour) {
    ScoreManager::RaiseScore(amount, position, colour);
}

void Level::explodeBubble(engine::Vec2 position) { ParticleLibrary::getInstance().explodeBubble(position); }

void Level::explodeSolid(ItemType kind, engine::Vec2 position) {
    ParticleLibrary::getInstance().explodeSolid(kind, position);
}
