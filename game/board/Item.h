#pragma once
// Everything that occupies a cell. The base answers every question the
// board, the tap, the fall manager, power-ups, boosters and obstacles ask
// of an item; kinds override only what differs. Some kinds remember the
// frame inside a question, so the questions are not const.
//
// Ownership: items are reference counted. The cell holding an item keeps it
// alive; an animation or flight that captured it (a Ptr in its callback)
// keeps it alive after it left the board, until the animation ends. Items
// that left the board stay valid while an animation still holds them; never
// delete one by hand. Code that may drop the last reference while it still
// uses the item (a cell change, a removal) holds a Ptr for the duration.
//
// The cell link: get_CurrentCell() and Cell::get_CurrentItem() always name
// each other; both setters keep the pair consistent.
#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/Direction.h"
#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

class ISpecialItem;
class Cell;
class CollectorItem;
class FallAnimation;
class FallListener;
class IGoalPanel;
class BoardLevel;
class SpecialItem;

class Item : public engine::Ref {
public:
    // Collect styles answered by GetCollectItem(): how StartCollect() flies.
    enum CollectStyle : int {
        CollectAtOnce = 1,    // no flight; the goal drops now
        CollectImageArc = 2,  // a copy of the picture flies in an arc
        CollectModelStraight = 3,
        CollectOwnAnimation = 4,  // the kind animates its own collection
        CollectModelArc = 5,
        CollectModelArcToo = 6,
    };

    // Action tags, one per animation family, so a new one replaces the old.
    static constexpr int kWrongMoveRotateTag = 7101;
    static constexpr int kWrongMoveScaleTag = 7102;
    static constexpr int kShuffleTag = 7103;
    static constexpr int kFlightTag = 7104;

    Item();
    ~Item() override;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // ---- the item interface, in slot order ----
    virtual Cell* get_CurrentCell();
    virtual void set_CurrentCell(Cell* cell);
    virtual void OnBeforeRemove();
    virtual void AfterPoolInit();
    virtual void OnItemCreated(BoardLevel* level);
    virtual void OnSubItemCreated();
    virtual Item* ExtractSubItem();
    virtual void OnFallEnded();
    virtual void OnFallUpdated();
    virtual bool CanFall();
    virtual bool CanBeEffectedByDiscoBall();
    virtual bool IsSpecialItem();
    // The power-up behind this item, or none: a virtual answer, because a
    // cross-cast to the interface costs a full type walk in the match scan.
    virtual ISpecialItem* AsSpecialItem() { return nullptr; }
    const ISpecialItem* AsSpecialItem() const { return const_cast<Item*>(this)->AsSpecialItem(); }
    virtual bool CanBeCapturedByJelly();
    virtual bool CanBeCollectedToBlasters();
    virtual bool CanBeCollectedWithAnimation();
    virtual bool CanBeInsideBubble();
    virtual bool CanBeTapped();
    virtual bool CanBeMatchable();
    virtual bool CanGenerateScoreOnEachTryExplode();
    virtual bool CanGenerateScoreWithoutExplode();
    virtual bool CanGenerateScoreThisTurn();
    virtual bool CanBeExplodedBySpecialItem();
    virtual bool CanBeExplodedByBooster();
    virtual bool CanExplodeDueToExplodeInNeigbour(MatchType colour);
    virtual bool BoosterAnvilCanBeUsed();
    virtual bool BoosterBoxingGloveCanBeUsed();
    virtual bool BoosterHammerCanBeUsed();
    virtual MatchType GetMatchType();
    virtual ItemType GetItemType() = 0;
    virtual bool CanShuffle();
    // Once per frame: false when already hit in this frame.
    virtual bool TryExplode();
    virtual void UpdateView();
    virtual bool ExplodeByBlasterItem();
    virtual void RemoveAllLayers();
    virtual bool CanBeReplacedByPreLevelBooster();
    virtual bool CanBePaint();
    virtual bool CanCastShadow();
    virtual bool CanShadowDrop();
    virtual int GetScore();
    virtual Item* GetSubItem();
    virtual bool CanRaiseScore();
    // Leaves the board in place: stop, sound, burst, remove.
    virtual void StartExplode();
    virtual void RemoveSelf();
    virtual void OnBeforeNewLevel();
    // Goal bookkeeping of a collection that starts now; answers the style.
    virtual int GetCollectItem();
    // Leaves the board flying to the goal panel.
    virtual void StartCollect();
    virtual void PlayExplodeAudio();
    virtual void PlayWrongMove();
    virtual void ReactToUpperFall();
    virtual bool CanShowMatchHint();
    virtual bool CanShowCurrentlyUnderTap();
    virtual void InformToBeExplodedBySpecialItem(SpecialItem* specialItem, Direction direction);
    virtual void BringToFront();
    virtual void SendToBack();
    virtual void PlayOnExplodeStartedAnimation();
    virtual void OnCellChanged();
    // The node that stands for the item on the board (what
    // LevelBuilder::getItemSprite answers); none for items without one.
    virtual engine::Node* GetDisplayNode();

    // ---- non-virtual operations ----
    // Cancels the fall animation, unregisters and destroys it.
    void CleanUpResources();
    // The shadow, only for kinds that cast one.
    engine::Node* GetShadowCaster();
    void StopOtherAnimations();
    // Stops the shake and restores rotation 0 and scale 1.
    void RemoveWrongAnimation();
    void AppendFallAnimation(Cell* cell);
    void DoShuffleAnimation(Cell* target);
    // Flies into the active blaster, else wall, of the item's colour; to the
    // goal panel when neither collects it.
    void StartCollectToItem(Cell* cell, bool immediately);
    void BlasterCollectAnimation_StartAnimation(ItemType kind, engine::Vec2 from, engine::Vec2 to,
                                                CollectorItem* collector, Cell* cell, bool immediately);

    // Seconds of the arc flight from a cell to the goal panel; magic hats
    // reuse it.
    static float StandardFlightTime(int column, int row);

    BoardLevel* get_Level() const { return level; }
    bool get_Alive() const { return alive; }
    bool get_Removed() const { return removed; }
    FallAnimation* get_FallAnimation() const { return fallAnimation.get(); }
    FallListener* get_FallListener() const { return fallListener.get(); }
    // Drawing order of the kind; the node draws at base + row.
    int get_BaseDrawOrder() const { return baseDrawOrder; }
    void set_BaseDrawOrder(int order) { baseDrawOrder = order; }

    // Plain state other parts of the board read and write.
    bool raisesScore = true;
    int32_t releasedFrame = 0;
    int32_t hitMarker = 0;
    bool entering = false;
    int32_t lastTryExplodeFrame = 0;
    bool falling = false;

protected:
    IGoalPanel* GoalPanel() const;
    engine::Node* LayoutRoot() const;
    // The arrival step of a goal flight: the goal drops, the counters fall.
    void ArriveAtGoal(ItemType kind, BoardLevel* flightLevel);

    bool alive = false;
    engine::Ptr<engine::Node> shadow;
    BoardLevel* level = nullptr;
    std::unique_ptr<FallListener> fallListener;
    std::unique_ptr<FallAnimation> fallAnimation;
    bool removed = false;
    int baseDrawOrder = 0;

private:
    friend class Cell;
    // A dying cell lets go of the item without callbacks.
    void ForgetCell() { CurrentCell = nullptr; }

    Cell* CurrentCell = nullptr;
};
