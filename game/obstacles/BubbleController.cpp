/*
 * Hands out one shared BubbleController, built on the first call.
 */
#include "game/obstacles/BubbleController.h"

BubbleController& BubbleController::getInstance() {
    static BubbleController instance;
    return instance;
}
