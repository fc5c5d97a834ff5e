#include "game/obstacles/MetalCrateItem.h"

#include "game/obstacles/ObstaclePictures.h"

MetalCrateItem::MetalCrateItem()
    : PictureObstacleItem(ObstacleClass::MetalCrate, ObstaclePictures::kMetalCrate,
                          &ParticleLibrary::explodeMetalCrate) {}
