/*
 * Turns a kind's catalogue row into the item's answers, and ties the item to its level and display
 * node. The yes-or-no questions go through Answer(), which hands one column of the row and the
 * base class's own reply to ObstacleCatalogue::Resolve. Over an item's life, OnItemCreated joins
 * the level's listener lists, OnBeforeRemove leaves them, and RemoveSelf detaches the node.
 */
#include "game/obstacles/ObstacleItem.h"

#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/IExplodeAware.h"
#include "game/board/ITouchAware.h"
#include "game/obstacles/ObstacleSounds.h"

// Only the row's address is kept, so the row must outlive the item. The kinds pass a file-level
// constant; a temporary would leave the pointer dangling.
template <class Base>
ObstacleItem<Base>::ObstacleItem(const ObstacleRow& row_) : row(&row_) {}

// The pattern for the answers below: the qualified Base:: call skips virtual dispatch, so it
// cannot come back here and recurse. It is an argument, so it runs even when the row settles the
// question.
template <class Base>
bool ObstacleItem<Base>::CanFall() {
    return Answer(&ObstacleAnswers::fall, Base::CanFall());
}
template <class Base>
bool ObstacleItem<Base>::CanBeTapped() {
    return Answer(&ObstacleAnswers::tap, Base::CanBeTapped());
}
template <class Base>
bool ObstacleItem<Base>::CanBeInsideBubble() {
    return Answer(&ObstacleAnswers::bubble, Base::CanBeInsideBubble());
}
template <class Base>
bool ObstacleItem<Base>::CanBeEffectedByDiscoBall() {
    return Answer(&ObstacleAnswers::disco, Base::CanBeEffectedByDiscoBall());
}
template <class Base>
bool ObstacleItem<Base>::CanBeExplodedBySpecialItem() {
    return Answer(&ObstacleAnswers::special, Base::CanBeExplodedBySpecialItem());
}
template <class Base>
bool ObstacleItem<Base>::CanBeExplodedByBooster() {
    return Answer(&ObstacleAnswers::booster, Base::CanBeExplodedByBooster());
}
template <class Base>
bool ObstacleItem<Base>::BoosterHammerCanBeUsed() {
    return Answer(&ObstacleAnswers::hammer, Base::BoosterHammerCanBeUsed());
}
template <class Base>
bool ObstacleItem<Base>::BoosterBoxingGloveCanBeUsed() {
    return Answer(&ObstacleAnswers::glove, Base::BoosterBoxingGloveCanBeUsed());
}
template <class Base>
bool ObstacleItem<Base>::BoosterAnvilCanBeUsed() {
    return Answer(&ObstacleAnswers::anvil, Base::BoosterAnvilCanBeUsed());
}
// The colour reaches only the base class's reply; the row's column is the same for all colours.
template <class Base>
bool ObstacleItem<Base>::CanExplodeDueToExplodeInNeigbour(MatchType colour) {
    return Answer(&ObstacleAnswers::neighbour, Base::CanExplodeDueToExplodeInNeigbour(colour));
}
template <class Base>
bool ObstacleItem<Base>::CanBeCollectedWithAnimation() {
    return Answer(&ObstacleAnswers::collect, Base::CanBeCollectedWithAnimation());
}
template <class Base>
bool ObstacleItem<Base>::CanGenerateScoreOnEachTryExplode() {
    return Answer(&ObstacleAnswers::scoreEachHit, Base::CanGenerateScoreOnEachTryExplode());
}
template <class Base>
bool ObstacleItem<Base>::CanGenerateScoreThisTurn() {
    return Answer(&ObstacleAnswers::scoreThisTurn, Base::CanGenerateScoreThisTurn());
}
template <class Base>
bool ObstacleItem<Base>::CanGenerateScoreWithoutExplode() {
    return Answer(&ObstacleAnswers::scoreWithoutExplode, Base::CanGenerateScoreWithoutExplode());
}
template <class Base>
bool ObstacleItem<Base>::CanRaiseScore() {
    return Answer(&ObstacleAnswers::raiseScore, Base::CanRaiseScore());
}
template <class Base>
bool ObstacleItem<Base>::CanCastShadow() {
    return Answer(&ObstacleAnswers::castShadow, Base::CanCastShadow());
}
template <class Base>
bool ObstacleItem<Base>::CanShadowDrop() {
    return Answer(&ObstacleAnswers::shadowDrop, Base::CanShadowDrop());
}

// The casts look at the finished object's real class, since this template cannot know which
// listener interfaces a kind adds. Called from a constructor they would miss those interfaces.
template <class Base>
void ObstacleItem<Base>::OnItemCreated(BoardLevel* level_) {
    Base::OnItemCreated(level_);
    if (!level_) return;
    if (auto* listener = dynamic_cast<IExplodeAware*>(this)) level_->AddExplodeListener(listener);
    if (auto* listener = dynamic_cast<ITouchAware*>(this)) level_->AddTouchListener(listener);
}

// Mirrors OnItemCreated. The lists are left before the base class does its own removal work, while
// get_Level() still gives the level the item had on entry.
template <class Base>
void ObstacleItem<Base>::OnBeforeRemove() {
    if (BoardLevel* current = this->get_Level()) {
        if (auto* listener = dynamic_cast<IExplodeAware*>(this)) current->RemoveExplodeListener(listener);
        if (auto* listener = dynamic_cast<ITouchAware*>(this)) current->RemoveTouchListener(listener);
    }
    Base::OnBeforeRemove();
}

// The guard is keyed by the row's kind, so two items of one kind breaking in the same frame share
// one sound.
template <class Base>
void ObstacleItem<Base>::PlayExplodeAudio() {
    ObstacleSounds::PlayOncePerFrame(row->kind, row->sound);
}

template <class Base>
void ObstacleItem<Base>::RemoveSelf() {
    Base::RemoveSelf();
    if (engine::Node* node = this->GetDisplayNode()) node->removeFromParent();
}

template <class Base>
bool ObstacleItem<Base>::ExplodeByBlasterItem() {
    this->RemoveAllLayers();
    return Base::ExplodeByBlasterItem();
}

// The node's position is relative to its parent, so it counts only while the node has one. A
// detached or node-less item uses its cell, and one with neither gets a default point.
template <class Base>
engine::Vec2 ObstacleItem<Base>::EffectPosition() {
    if (engine::Node* node = this->GetDisplayNode(); node && node->getParent()) return node->getPosition();
    if (Cell* cell = this->get_CurrentCell()) return cell->GetFrozenPosition();
    return {};
}

// The definitions live only in this file, so a new Base needs a line here and a matching extern
// line in the header, or its users fail to link.
template class ObstacleItem<SpriteBasedItem>;
template class ObstacleItem<NodeBasedItem>;
template class ObstacleItem<Item>;  // fake parts of multi-cell items
