/*
 * Reaches the current level's controller through its level slot; Reset empties both registries and
 * restarts the id counter, so launch ids begin at 0 again.
 */
#include "game/board/CollectorItemsController.h"

#include "game/services/LevelSlot.h"

CollectorItemsController& CollectorItemsController::getInstance() {
    return LevelSlot<CollectorItemsController>::Get("CollectorItemsController");
}

bool CollectorItemsController::CanBeCollected(MatchType colour) const {
    return blasters_.CanBeCollected(colour) || walls_.CanBeCollected(colour);
}

void CollectorItemsController::Reset() {
    registrationCounter_ = 0;
    blasters_.Reset();
    walls_.Reset();
}
