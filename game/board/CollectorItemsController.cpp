#include "game/board/CollectorItemsController.h"

CollectorItemsController& CollectorItemsController::getInstance() {
    static CollectorItemsController instance;
    return instance;
}

bool CollectorItemsController::CanBeCollected(MatchType colour) const {
    return blasters_.CanBeCollected(colour) || walls_.CanBeCollected(colour);
}

void CollectorItemsController::Reset() {
    registrationCounter_ = 0;
    blasters_.Reset();
    walls_.Reset();
}
