#include "game/obstacles/BalloonItem.h"

#include "game/obstacles/ObstaclePictures.h"

BalloonItem::BalloonItem()
    : PictureObstacleItem(ObstacleClass::Balloon, ObstaclePictures::kBalloon, &ParticleLibrary::explodeBalloon) {}
