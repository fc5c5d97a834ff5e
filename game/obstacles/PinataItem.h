#pragma once
// The pinata: immune to neighbouring matches, one power-up, booster or
// blaster hit breaks it; it falls.
#include "game/obstacles/PictureObstacleItem.h"

class PinataItem : public PictureObstacleItem {
public:
    PinataItem();
};
