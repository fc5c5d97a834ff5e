#include "game/obstacles/PinataItem.h"

#include "game/obstacles/ObstaclePictures.h"

PinataItem::PinataItem()
    : PictureObstacleItem(ObstacleClass::Pinata, ObstaclePictures::kPinata, &ParticleLibrary::explodePinata) {}
