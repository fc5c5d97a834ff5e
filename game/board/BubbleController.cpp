/*
 * Hands out the bubble counter kept in the level's slot.
 */
#include "game/board/BubbleController.h"

#include "game/services/LevelSlot.h"

BubbleController& BubbleController::getInstance() { return LevelSlot<BubbleController>::Get("BubbleController"); }
