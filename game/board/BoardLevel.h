#pragma once
// The level as the board and the rules acting on it see it. The board is
// the bottom layer of the game and never names the level: `Level`
// implements this, and the builder hands it to the grid and to every item
// it makes (Grid::level, Item::OnItemCreated). What the board tells it is
// what happened (a kind arrived on the grid, a goal count fell, an item
// flies to the goal panel); what that means for goals, refills and the end
// of the level is the level's business.
#include <set>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/board/GroupId.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

class BoardBuilder;
class Grid;
class IExplodeAware;
class ITouchAware;
class Item;

class BoardLevel {
public:
    virtual ~BoardLevel() = default;

    virtual Grid* get_Grid() const = 0;
    // Who builds the level's items; none in bare board tests.
    virtual BoardBuilder* get_BoardBuilder() const = 0;

    // Counts of a kind on the grid and on its way to the goal panel.
    virtual void IncreaseItemCountOnGrid(ItemType kind) = 0;
    virtual void DecreaseItemCountOnGrid(ItemType kind) = 0;
    virtual void IncreaseFlyingToGoal(ItemType kind) = 0;
    virtual void DecreaseFlyingToGoal(ItemType kind) = 0;
    // A goal count fell (flag: the item flew to the panel first).
    virtual void PreCheckDecreaseGoal(ItemType kind) = 0;
    virtual void DecreaseGoal(ItemType kind, bool flag) = 0;
    virtual bool HasGoalOf(ItemType kind) = 0;
    virtual bool IsGoalsCompleted() const = 0;
    // The level was won (its goals met and the win started).
    virtual bool get_GoalsCompleted() const = 0;
    // The score thresholds of the three stars.
    virtual const std::vector<int32_t>& get_Stars() const = 0;
    virtual bool CanBeCollected(ItemType kind) const = 0;
    virtual void StopRefillIfNeeded(ItemType kind) = 0;

    // Refills: the file's next item for a column, else the groups to draw from.
    virtual bool TakePredefinedFill(int column, ItemDescription& out) = 0;
    virtual std::vector<GroupId> ChooseRefillGroups(const std::vector<GroupId>& fillGroupIds,
                                                    const std::vector<int>& fillWeights,
                                                    const std::vector<GroupId>& intervalGroupIds) = 0;
    virtual engine::Ptr<Item> GetItemByGroupId(GroupId id) = 0;
    // A kind drawn from one of the file's item groups (barrels draw from their own list).
    virtual bool HasGroup(GroupId id) = 0;
    virtual ItemType RandomItemTypeOfGroup(GroupId id) = 0;
    virtual ItemType RandomBarrelItemTypeOfGroup(GroupId id) = 0;

    // Moves and the ends of a tap.
    virtual int32_t get_MovesLeft() const = 0;
    virtual void IncreaseMoveCount() = 0;
    virtual void IncreaseExplosionCount() = 0;
    // Score was raised by a tap or an item, shown at the position in the colour's style.
    virtual void RaiseScore(int amount, engine::Vec2 position, MatchType colour) = 0;
    // Effects wanted at a position of the board node: a popped bubble, an exploding cube.
    virtual void explodeBubble(engine::Vec2 position) = 0;
    virtual void explodeSolid(ItemType kind, engine::Vec2 position) = 0;
    virtual void ExplodeEnded() = 0;
    virtual const std::set<MatchType>& get_ColoursSeen() const = 0;
    virtual void AddTouchListener(ITouchAware* listener) = 0;
    virtual void RemoveTouchListener(ITouchAware* listener) = 0;
    virtual void AddExplodeListener(IExplodeAware* listener) = 0;
    virtual void RemoveExplodeListener(IExplodeAware* listener) = 0;
    virtual void TouchOccured() = 0;
};
