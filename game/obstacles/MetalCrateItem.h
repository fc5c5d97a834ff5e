#pragma once
// The metal crate: immune to neighbouring matches, one power-up, booster or
// blaster hit destroys it; it does not fall.
#include "game/obstacles/PictureObstacleItem.h"

class MetalCrateItem : public PictureObstacleItem {
public:
    MetalCrateItem();
};
