/*
 * Makes every covered cell of a multi-cell item behave as the item itself. Hits, collecting and
 * the wrong-move animation go straight to the main item, as does the bubble question. The
 * remaining yes/no questions go there only when the catalogue row marks their column Forward;
 * otherwise the base class answers. Nothing is cached, so an answer follows the main item's state
 * at the time of the call.
 */
#include "game/obstacles/FakeItem.h"

// A null main item is accepted: each method below tests for it, directly or through Forwards.
FakeItem::FakeItem(const ObstacleRow& row, Item* mainItem_) : ObstacleItem<Item>(row), mainItem(mainItem_) {}

// The main item's result is returned as it is, and the fake's own base hit handling is skipped, so
// one hit is not handled twice.
bool FakeItem::TryExplode() { return mainItem ? mainItem->TryExplode() : ObstacleItem<Item>::TryExplode(); }

void FakeItem::StartExplode() {
    if (mainItem) {
        mainItem->StartExplode();
    } else {
        ObstacleItem<Item>::StartExplode();
    }
}

void FakeItem::StartCollect() {
    if (mainItem) {
        mainItem->StartCollect();
    } else {
        ObstacleItem<Item>::StartCollect();
    }
}

// With no main item nothing plays; the base version is not used as a fallback here.
void FakeItem::PlayWrongMove() {
    if (mainItem) mainItem->PlayWrongMove();
}

bool FakeItem::ExplodeByBlasterItem() { return mainItem && mainItem->ExplodeByBlasterItem(); }

bool FakeItem::CanBeInsideBubble() { return mainItem ? mainItem->CanBeInsideBubble() : false; }

// Forwards includes the null test, so the first branch may dereference mainItem. The questions
// below follow the same pattern, one column each.
bool FakeItem::CanFall() {
    return Forwards(&ObstacleAnswers::fall) ? mainItem->CanFall() : ObstacleItem<Item>::CanFall();
}
bool FakeItem::CanBeEffectedByDiscoBall() {
    return Forwards(&ObstacleAnswers::disco) ? mainItem->CanBeEffectedByDiscoBall()
                                             : ObstacleItem<Item>::CanBeEffectedByDiscoBall();
}
bool FakeItem::CanBeExplodedBySpecialItem() {
    return Forwards(&ObstacleAnswers::special) ? mainItem->CanBeExplodedBySpecialItem()
                                               : ObstacleItem<Item>::CanBeExplodedBySpecialItem();
}
bool FakeItem::CanBeExplodedByBooster() {
    return Forwards(&ObstacleAnswers::booster) ? mainItem->CanBeExplodedByBooster()
                                               : ObstacleItem<Item>::CanBeExplodedByBooster();
}
bool FakeItem::BoosterHammerCanBeUsed() {
    return Forwards(&ObstacleAnswers::hammer) ? mainItem->BoosterHammerCanBeUsed()
                                              : ObstacleItem<Item>::BoosterHammerCanBeUsed();
}
bool FakeItem::BoosterBoxingGloveCanBeUsed() {
    return Forwards(&ObstacleAnswers::glove) ? mainItem->BoosterBoxingGloveCanBeUsed()
                                             : ObstacleItem<Item>::BoosterBoxingGloveCanBeUsed();
}
bool FakeItem::BoosterAnvilCanBeUsed() {
    return Forwards(&ObstacleAnswers::anvil) ? mainItem->BoosterAnvilCanBeUsed()
                                             : ObstacleItem<Item>::BoosterAnvilCanBeUsed();
}
bool FakeItem::CanExplodeDueToExplodeInNeigbour(MatchType colour) {
    return Forwards(&ObstacleAnswers::neighbour) ? mainItem->CanExplodeDueToExplodeInNeigbour(colour)
                                                 : ObstacleItem<Item>::CanExplodeDueToExplodeInNeigbour(colour);
}
bool FakeItem::CanGenerateScoreThisTurn() {
    return Forwards(&ObstacleAnswers::scoreThisTurn) ? mainItem->CanGenerateScoreThisTurn()
                                                     : ObstacleItem<Item>::CanGenerateScoreThisTurn();
}
