#pragma once
// The bomb: explodes the 3 by 3 square around its cell. It shakes for 0.6 s
// first, then bursts. A bomb set off by another bomb's burst waits 0.1 s
// longer, so chains of bombs go off one after another instead of at once.
// Its look is the layout "play/cellBomb.csb" (the bomb with its idle
// animation) hanging on the item's empty sprite.
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/powerups/ICanExplodeAtLeast2.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"

class BombItem : public SpecialItem {
public:
    static constexpr int kScore = 500;
    static constexpr SoundManager::SoundEffect kBurstSound = SoundManager::Bomb;
    static constexpr float kChainDelay = 0.1f;
    static constexpr int kRadius = 1;
    static constexpr const char* kModelFile = "play/cellBomb.csb";
    static constexpr int kShakeTag = 7301;

    BombItem();
    ~BombItem() override;

    ItemType GetItemType() override { return ItemType::Bomb; }
    int GetScore() override { return kScore; }
    bool CanCastShadow() override { return true; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    void ExplodeCells() override;
    virtual void PlayExplodeParticle();

    // Hangs the bomb model on the sprite (the plain bomb picture when the
    // layout cannot be loaded).
    void SetupItem();
    // Cells within `radius` columns and rows of the bomb's cell, clipped to
    // the board, by column and then row; cells that do not exist included.
    std::vector<Cell*> GetNeigbours(int radius);
    // A can toss in the area is marked for a second hit.
    void MarkShouldExplodeAtLeast2(Item* item);
    // Asks every marked item whether it needs the extra hit, then forgets them.
    void ExplodeMoreIfNeeded();

    float get_ChainDelay() const { return chainDelay; }
    void set_ChainDelay(float seconds) { chainDelay = seconds; }
    engine::Node* get_Model() const { return model.get(); }
    const std::vector<Cell*>& get_Area() const { return area; }

protected:
    // The burst over `area`: every cell rejects falls, every item is hit and
    // scored by the bomb's rule; answers the running sum (the bomb's own
    // score not included). Chained bombs get the chain delay when asked.
    int BurstArea(bool chainBombs);
    // Lets the cells the burst held accept falls again.
    void ReleaseArea();

    float chainDelay = 0.f;
    std::vector<Cell*> area;
    std::vector<Cell*> heldArea;
    engine::Vec2 burstPosition;
    std::vector<std::pair<engine::Ptr<Item>, ICanExplodeAtLeast2*>> secondHitItems;
    engine::Ptr<engine::Node> model;
};
