#include "game/board/BubbleController.h"

BubbleController& BubbleController::getInstance() {
    static BubbleController instance;
    return instance;
}
