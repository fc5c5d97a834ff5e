/*
 * Decides from two vertically adjacent cells whether the upper item shadows the lower one, then
 * calls cast or hide hooks that are empty.
 */
#include "game/board/CanCastShadowComponent.h"

#include "game/board/Cell.h"
#include "game/board/Item.h"

bool CanCastShadowComponent::CanCastShadow(Cell* cell) {
    if (!cell || !cell->get_HasItem()) return false;
    Cell* below = cell->cellBelow;
    if (!below || !below->get_HasItem()) return false;
    if (!cell->get_CurrentItem()->CanCastShadow()) return false;
    return below->get_CurrentItem()->CanShadowDrop();
}

void CanCastShadowComponent::CastShadowIfPossible(Cell* cell) {
    if (CanCastShadow(cell) && cell->get_CurrentItem()->GetShadowCaster()) CastShadow();
}

// Takes the lower cell, unlike CastShadowIfPossible, which takes the upper one.
void CanCastShadowComponent::HideShadowIfPossible(Cell* cell) {
    if (!cell) return;
    Cell* above = cell->cellAbove;
    if (above && above->get_HasItem() && above->get_CurrentItem()->CanCastShadow()) HideShadow();
}
