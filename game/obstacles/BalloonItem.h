#pragma once
// The balloon: one neighbouring match of any colour, or any other hit, pops
// it; it falls.
#include "game/obstacles/PictureObstacleItem.h"

class BalloonItem : public PictureObstacleItem {
public:
    BalloonItem();
};
