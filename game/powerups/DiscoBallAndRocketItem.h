#pragma once
// A disco ball fused with a rocket: the disco ball's rays, but each ray
// turns the item it lands on into a rocket of random orientation, and after
// the disco explosion the rockets go off one after another, 0.3 s apart, in
// the order their rays landed. DiscoBallAndBombItem makes bombs instead.
// Falls are not held while it works (only the fused group's cells wait, up
// to the explosion), so the board keeps moving under the rays.
//
// Because the board moves, two rules keep it from going wrong:
//  - a ray acts only on the item it was aimed at, if that item is still in
//    its cell with the combo's colour when the ray lands; anything that fell
//    in meanwhile is left alone;
//  - the combo waits only for its own created items that are still on the
//    board and have not fired, and never relaunches one; an item that left
//    the board, was swallowed or was set off by another effect is skipped,
//    so the wait always ends.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/powerups/ComboItem.h"
#include "game/powerups/DiscoBallItem.h"

class DiscoBallAndRocketItem : public ComboItem<DiscoBallItem> {
public:
    static constexpr int kFixedScore = 1250;
    static constexpr float kReleaseWait = 0.3f;
    static constexpr float kAfterFiredWait = 0.4f;
    static constexpr float kRemoveBase = 0.8f;
    static constexpr float kRemovePerItem = 0.3f;

    // One item a ray created, and whether the firing loop has set it off.
    struct Created {
        engine::Ptr<SpecialItem> item;
        bool launched = false;
    };

    DiscoBallAndRocketItem();
    ~DiscoBallAndRocketItem() override;

    ItemType GetItemType() override { return ItemType::DiscoBallAndRocket; }
    bool CanRaiseScore() override { return true; }
    bool ShouldBlockFalls() override { return false; }
    bool ShouldRejectFallInside() override { return false; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    // Takes the sprite off only once.
    void RemoveSelf() override;
    void ExplodeCells() override;
    void DoDie() override;
    void DoDiscoExpldoes(const std::vector<Cell*>& targets) override;
    void OnRayReached(Cell* cell, Item* item, engine::FiniteTimeAction* action, engine::Node* ray) override;

    // ---- added, in slot order ----
    // The item a ray leaves in the cell, at its centre, not yet in the cell.
    virtual engine::Ptr<SpecialItem> CreateSpecialItem(Grid* grid, Cell* cell);
    // Fills the flow: the first wait, then the created items one by one.
    virtual void PlayDiscoExplodes(conex::cnxFlow& flow);

    // The disco ball with the partner's mark on it.
    void SetupItem();

    const std::vector<Created>& get_CreatedItems() const { return createdItems; }
    bool get_SpriteRemoved() const { return spriteRemoved; }

protected:
    int FixedScore() const override { return kFixedScore; }
    // Seconds before the first created item goes and between two of them.
    virtual float LaunchInterval() const { return 0.3f; }
    virtual const char* PartnerPicture() const;
    void AddWaitAfterExplosion(conex::cnxFlow& flow) override;

private:
    // The landing of a ray aimed at `target` in `cell`.
    void ReplaceTarget(Cell* cell, Item* target);
    // Still on the board, neither fired nor finished: the combo waits for it.
    static bool IsPending(SpecialItem& item);
    bool AnyPending() const;
    // Sets the next created item off; false when none is left to set off.
    bool LaunchNext();

    std::vector<Created> createdItems;
    bool spriteRemoved = false;
    bool launchDone = false;
    // The disco firing raised a mechanic animation that DoDie lowers, once.
    bool holdsAnimation = false;
    engine::Ptr<engine::Sprite> partnerMark;
};
