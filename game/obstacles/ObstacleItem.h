#pragma once
// The base of every obstacle kind: it answers the item interface from the
// kind's catalogue row (falls, taps, bubbles, boosters, neighbour hits,
// shadows, score), plays the kind's explosion sound at most once per frame,
// takes the item's node off the board when the item goes, registers the
// kinds that listen to explosions and taps with the level, and lets a
// blaster destroy a layered item in one pass. A kind's own class adds only
// its state and the answers its row marks as its own rule.
//
// Base is SpriteBasedItem for kinds drawn by one sprite and NodeBasedItem
// for kinds drawn by a node of their own, Item for the node-less fake parts
// of multi-cell items; all are instantiated in the .cpp, so kinds never see
// the definitions.
#include "engine/core/Geometry.h"
#include "game/board/ItemKind.h"
#include "game/board/SpriteBasedItem.h"
#include "game/obstacles/NodeBasedItem.h"
#include "game/obstacles/ObstacleCatalogue.h"

template <class Base>
class ObstacleItem : public Base {
public:
    // The class's catalogue row, declared in the class's own file.
    explicit ObstacleItem(const ObstacleRow& row);

    const ObstacleRow& get_Row() const { return *row; }

    ItemType GetItemType() override { return row->kind; }
    bool CanFall() override;
    bool CanBeTapped() override;
    bool CanBeInsideBubble() override;
    bool CanBeEffectedByDiscoBall() override;
    bool CanBeExplodedBySpecialItem() override;
    bool CanBeExplodedByBooster() override;
    bool BoosterHammerCanBeUsed() override;
    bool BoosterBoxingGloveCanBeUsed() override;
    bool BoosterAnvilCanBeUsed() override;
    bool CanExplodeDueToExplodeInNeigbour(MatchType colour) override;
    bool CanBeCollectedWithAnimation() override;
    bool CanGenerateScoreOnEachTryExplode() override;
    bool CanGenerateScoreThisTurn() override;
    bool CanGenerateScoreWithoutExplode() override;
    bool CanRaiseScore() override;
    bool CanCastShadow() override;
    bool CanShadowDrop() override;
    int GetScore() override { return row->score; }

    // Kinds that listen to explosions or taps (IExplodeAware, ITouchAware)
    // join the level's lists here and leave them when they go.
    void OnItemCreated(BoardLevel* level) override;
    void OnBeforeRemove() override;

    // The kind's sound, once per frame per kind.
    void PlayExplodeAudio() override;
    // Leaves the board: the node is taken off its parent.
    void RemoveSelf() override;
    // Layered kinds lose all but their last layer first.
    bool ExplodeByBlasterItem() override;

protected:
    // Where the item's effects play: its node's position, else its cell's
    // centre.
    engine::Vec2 EffectPosition();
    // The once-per-frame hit guard alone, for kinds whose TryExplode does
    // more than accept one hit.
    bool AcceptHit() { return Item::TryExplode(); }

private:
    bool Answer(ObstacleAnswer ObstacleAnswers::*column, bool itemDefault) const {
        return ObstacleCatalogue::Resolve(row->answers.*column, itemDefault);
    }

    const ObstacleRow* row;
};

extern template class ObstacleItem<SpriteBasedItem>;
extern template class ObstacleItem<NodeBasedItem>;
extern template class ObstacleItem<Item>;

using SpriteObstacleItem = ObstacleItem<SpriteBasedItem>;
using NodeObstacleItem = ObstacleItem<NodeBasedItem>;
