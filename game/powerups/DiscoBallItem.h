#pragma once
// The disco ball: removes every item of its colour from the board. When it
// fires it sends a ray to each target, one after another in random order,
// makes the hit items wobble, then explodes them all at once. All falling
// is held while it works, so the targets stay in their cells until they
// explode. The disco-and-rocket and disco-and-bomb combos derive from it
// and change what the rays and the explosion do.
//
// Its colour is the colour of the cubes that made it; a ball made without
// one gets a colour of the board (PickColour), never "none", which would
// make every obstacle and power-up a target.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/MatchType.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"

class Grid;
class BoardLevel;

namespace conex {
class cnxFlow;
}

class DiscoBallItem : public SpecialItem {
public:
    static constexpr int kScore = 1000;
    static constexpr SoundManager::SoundEffect kFireSound = SoundManager::Disco;
    static constexpr SoundManager::SoundEffect kExplodeSound = SoundManager::DiscoX;
    static constexpr int kRayDrawOrder = 399;
    static constexpr int kHitPointDrawOrder = 400;
    static constexpr int kClaimedByDiscoBall = 4;  // the targets' hitMarker
    static constexpr float kRayPictureLength = 230.f;
    static constexpr float kRayMoveSeconds = 0.2f;
    static constexpr int kWobbleTag = 7401;

    DiscoBallItem();
    ~DiscoBallItem() override;

    ItemType GetItemType() override { return ItemType::DiscoBall; }
    int GetScore() override { return kScore; }
    bool CanCastShadow() override { return true; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    void ExplodeCells() override;

    // ---- added, in slot order ----
    virtual void DoDie();
    virtual void PlayRayParticle(engine::Node* effect);
    virtual void DoDiscoExpldoes(const std::vector<Cell*>& targets);
    virtual void OnRayReached(Cell* cell, Item* item, engine::FiniteTimeAction* action, engine::Node* ray);

    // The disco-ball picture of the colour (the plain ball for no colour).
    void SetTintColor(MatchType colour);
    MatchType get_Colour() const { return colour; }
    // Aims and stretches one ray at a target cell, then OnRayReached.
    void MoveRay(Cell* cell, engine::Node* ray);
    // Releases the counters 0.4 s from now and removes the item 3 s from now.
    void Die();

    bool get_Exploded() const { return exploded; }
    int get_ScoreTally() const { return scoreTally; }
    const std::vector<Cell*>& get_Targets() const { return targets; }
    const std::vector<engine::Ptr<engine::Node>>& get_RayEffects() const { return rayEffects; }
    engine::Node* get_WhirlEffect() const { return whirlEffect.get(); }

    // A colour for a ball made without one: uniform among the colours seen
    // in the level, else among the cube colours on its board, else among
    // all six.
    static MatchType PickColour(BoardLevel* level);

protected:
    // Between the explosion and the end: the combos wait here for what their
    // rays created. The plain ball does not wait.
    virtual void AddWaitAfterExplosion(conex::cnxFlow& flow);
    void LaunchRay(Cell* cell);
    // The items the ball will explode, in walk order.
    std::vector<Cell*> FindTargets() const;

    MatchType colour = MatchType::None;
    engine::Ptr<engine::Node> whirlEffect;
    bool exploded = false;
    int scoreTally = 0;
    Grid* grid = nullptr;
    engine::Vec2 burstPosition;
    std::vector<engine::Ptr<engine::Node>> rayEffects;
    std::vector<Cell*> targets;
    // Whether this firing raised a waiting-fall blocker that Die lowers.
    bool holdsFalls = false;
};
