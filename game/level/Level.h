#pragma once
// The state of the level being played: goals, moves, the per-kind counts of
// items on the board and of items still flying to the goal panel, the turn
// and explosion counters that pace the item groups, the items that listen
// to taps and explosions, and the frame step that decides when the level is
// won or out of moves.
//
// A collected item counts as done for the win while it is still flying, but
// the level only ends once nothing is flying any more: a frame is settled
// when the fall manager reports no animation and no goal item is on its way
// (a flight that raised no animation counter must not let a level that is
// about to be won end as out of moves).
//
// The level owns its goals, item groups and predefined fills; the grid is
// owned by whoever built it (the level builder) and points back here.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/BoardLevel.h"
#include "game/board/GroupId.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"
#include "game/board/MatchType.h"
#include "game/level/Goal.h"
#include "game/level/ILevelCounters.h"
#include "game/level/ItemGroupMap.h"
#include "game/level/PotionColors.h"

class Grid;
class IExplodeAware;
class IGoalPanel;
class ILevelScreen;
class ITouchAware;
class Item;
class LevelBuilder;

class Level : public ILevelCounters, public BoardLevel {
public:
    // Moves granted by one continue.
    static constexpr int32_t ExtraMoveCountABValue = 5;
    // Settled frames before the level decides; it decides on the next one.
    static constexpr int32_t kSettledFramesBeforeResult = 30;

    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    void set_Grid(Grid* grid) { grid_ = grid; }
    Grid* get_Grid() const override { return grid_; }
    void set_Builder(LevelBuilder* builder) { builder_ = builder; }
    LevelBuilder* get_Builder() const { return builder_; }
    BoardBuilder* get_BoardBuilder() const override;
    // The play screen; none headless.
    void set_Screen(ILevelScreen* screen) { screen_ = screen; }
    ILevelScreen* get_Screen() const { return screen_; }

    // ---- goals ----
    // Keeps the goals sorted by display order, highest first, equal orders
    // in the order added. A goal whose kind is already covered by the board
    // stops its refill at once (the starting board was built before the
    // goals existed).
    void AddGoal(const Goal& goal);
    void SetGoals(const std::vector<Goal>& goals);
    std::vector<Goal>& get_Goals() { return goals_; }
    const std::vector<Goal>& get_Goals() const { return goals_; }

    Goal* GetGoalFromItemType(ItemType kind);
    bool HasGoalOf(ItemType kind) override { return GetGoalFromItemType(kind) != nullptr; }
    bool IsGoalCompleted(ItemType kind) const;
    // Items flying to the panel count as done.
    bool IsGoalsCompleted() const override;
    bool get_GoalsCompleted() const override { return goalsCompleted; }
    const std::vector<int32_t>& get_Stars() const override { return stars; }
    bool CanBeCollected(ItemType kind) const override;
    // Run whenever an item starts flying to the panel.
    void PreCheckDecreaseGoal(ItemType kind) override;
    // The flag is kept for callers; it changes nothing.
    void DecreaseGoal(ItemType kind, bool flag) override;
    void IncreaseGoal(ItemType kind);
    // The first bubble goal's initial count minus the bubbles added so far.
    int LeftBubbleCount() const;

    // ---- moves and turns ----
    // A tap that did something; the last allowed move blocks taps.
    void IncreaseMoveCount() override;
    void IncreaseExplosionCount() override { ++explosionCount; }
    void RaiseScore(int amount, engine::Vec2 position, MatchType colour) override;
    void explodeBubble(engine::Vec2 position) override;
    void explodeSolid(ItemType kind, engine::Vec2 position) override;
    // Booster uses.
    void IncreaseTurnNo() { ++turnNumber; }
    // Extra moves from the out-of-moves dialog; unblocks taps.
    void ContinueLevel();
    int32_t get_MovesLeft() const override { return moveCount - movesUsed; }

    // ---- board counts ----
    // No lower bound: the count mirrors creations and removals one for one.
    void IncreaseItemCountOnGrid(ItemType kind) override;
    void DecreaseItemCountOnGrid(ItemType kind) override;
    int GetItemCountOnGrid(ItemType kind) const override;
    int get_TurnNumber() const override { return turnNumber; }

    // Items of the kind collected and still on their way to the panel.
    void IncreaseFlyingToGoal(ItemType kind) override;
    void DecreaseFlyingToGoal(ItemType kind) override;
    int GetFlyingToGoal(ItemType kind) const;
    bool IsAnyGoalItemFlying() const;

    // ---- item groups and refill ----
    void set_Groups(ItemGroupMap groups) { groups_ = std::move(groups); }
    ItemGroupMap& get_Groups() { return groups_; }
    bool get_HasIntervalGroups() const { return groups_.get_HasIntervalGroups(); }
    // The first listed group that drops on an interval and is due now; 0 when none.
    GroupId GetIntervalCompletedGroups(const std::vector<GroupId>& ids) {
        return groups_.GetIntervalCompletedGroups(ids, explosionCount);
    }
    void StopGenerationForItemType(ItemType kind) { groups_.StopGenerationForItemType(kind); }
    // Stops generating a non-cube kind once the board and the flights cover
    // what its goals still need.
    void StopRefillIfNeeded(ItemType kind) override;
    void StopRefillIfNeeded(ItemType kind, const Goal& goal);
    bool IsRefillStopped(ItemType kind) const;
    // The last goal of the kind's remaining count minus the kind on the
    // board; -1 without such a goal.
    int CanGenerateCount(ItemType kind) const;

    // The rows above the fill marker: per column, the items that refill it
    // first, lowest first.
    void SetPredefinedFills(std::map<int, std::deque<ItemDescription>> fills);
    bool get_HasPredefinedFills() const { return hasPredefinedFills_; }
    // The next predefined description of the column; false when none is left.
    bool TakePredefinedFill(int column, ItemDescription& out) override;
    std::vector<GroupId> ChooseRefillGroups(const std::vector<GroupId>& fillGroupIds,
                                            const std::vector<int>& fillWeights,
                                            const std::vector<GroupId>& intervalGroupIds) override;
    // A new item from the group, or none (no such group, nothing to hand out,
    // or a kind the factory cannot build).
    engine::Ptr<Item> GetItemByGroupId(GroupId id) override;
    bool HasGroup(GroupId id) override { return groups_.Find(id) != nullptr; }
    ItemType RandomItemTypeOfGroup(GroupId id) override { return groups_.Find(id)->GetRandomItemType(); }
    ItemType RandomBarrelItemTypeOfGroup(GroupId id) override { return groups_.Find(id)->GetRandomBarrelItemType(); }

    // ---- colours ----
    // Colours of the cubes created in the level; only real colours count.
    void AddColourSeen(MatchType colour);
    const std::set<MatchType>& get_ColoursSeen() const override { return coloursSeen_; }
    void set_PotionColors(PotionColors colors) { potionColors_ = std::move(colors); }
    const PotionColors& get_PotionColors() const { return potionColors_; }
    MatchType GetNextMatchType(int& index) const { return potionColors_.GetNextMatchType(index); }
    MatchType GetRandomMatchType(int& index) const { return potionColors_.GetRandomMatchType(index); }
    int GetPotionMatchTypeIndex(MatchType colour) const { return potionColors_.GetPotionMatchTypeIndex(colour); }

    // ---- listeners ----
    // An item adds itself once; removing clears its entry (the lists may be
    // walked while an item leaves).
    void AddTouchListener(ITouchAware* listener) override;
    void RemoveTouchListener(ITouchAware* listener) override;
    void AddExplodeListener(IExplodeAware* listener) override;
    void RemoveExplodeListener(IExplodeAware* listener) override;
    // Every touch listener, in order.
    void TouchOccured() override;
    // The end of an explosion pass: the explode listeners hear the moves
    // left, unless power-up effects still run.
    void ExplodeEnded() override;

    // ---- the end of the level ----
    // Something about to change the goals (a can toss hit) holds the
    // level's decision while raised.
    void IncreaseBlockWin() { ++blockWin_; }
    void DecreaseBlockWin();
    int32_t get_BlockWin() const { return blockWin_; }
    // Hints, falls and UFOs, then the settled-frame counts.
    void onFrame(float dt);
    // No fall, mechanic or panel animation runs and no goal item flies.
    bool IsBoardSettled() const;
    // The builder's tear-down, then the level's own; safe to call twice.
    void cleanUp();

    std::string name;
    std::vector<int32_t> stars;
    int32_t levelNumber = 0;
    bool goalsCompleted = false;
    int32_t moveCount = 0;
    int32_t fileMoveCount = 0;
    int32_t movesUsed = 0;
    int32_t movesLeftAtCompletion = 0;
    int32_t explosionCount = 0;
    int32_t turnNumber = 0;
    int32_t completeFrames = 0;
    int32_t outOfMovesFrames = 0;
    int32_t outOfMovesCount = 0;

private:
    static bool IsKind(ItemType kind) { return IsValidItemType(ItemTypeIndex(kind)); }
    IGoalPanel* GoalPanel() const;
    void ShowGoalCount(const Goal& goal) const;
    void ShowMovesLeft() const;
    // Hooks of the services that join later; each names what it stands for.
    void UpdateHints();                                      // the hint manager's frame update
    void UpdateUfos() {}                                     // the UFO controller's frame update
    void StopHints();                                        // hints off, every cube back to its normal picture
    void ResumeHints();                                      // hints on again after extra moves
    void StopJellySpreading() {}                             // the jelly manager stops spreading
    bool ArePowerUpEffectsRunning() const { return false; }  // the jelly manager's running power-ups

    Grid* grid_ = nullptr;
    LevelBuilder* builder_ = nullptr;
    ILevelScreen* screen_ = nullptr;
    std::vector<Goal> goals_;
    ItemGroupMap groups_;
    std::map<int, std::deque<ItemDescription>> predefinedFills_;
    bool hasPredefinedFills_ = false;
    std::array<int32_t, ItemTypeCount> itemCountOnGrid_{};
    std::array<int32_t, ItemTypeCount> flyingToGoal_{};
    std::array<bool, ItemTypeCount> refillStopped_{};
    std::set<MatchType> coloursSeen_;
    PotionColors potionColors_;
    std::vector<ITouchAware*> touchListeners_;
    std::vector<IExplodeAware*> explodeListeners_;
    int32_t blockWin_ = 0;
    // The last move's tap block is lowered only by the continue that
    // answers it, never twice.
    bool lastMoveBlockRaised_ = false;
    bool cleanedUp_ = false;
};
