#include "game/obstacles/PictureObstacleItem.h"

#include "game/obstacles/ObstaclePictures.h"

PictureObstacleItem::PictureObstacleItem(ObstacleClass cls, const char* picture_, Effect destruction_)
    : SpriteObstacleItem(cls), picture(picture_), destruction(destruction_) {}

void PictureObstacleItem::SetupItem() { ObstaclePictures::Show(*sprite, picture); }

void PictureObstacleItem::PlayOnExplodeStartedAnimation() {
    (ParticleLibrary::getInstance().*destruction)(EffectPosition());
}
