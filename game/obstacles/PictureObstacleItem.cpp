/*
 * Shows one fixed picture at set-up and plays one particle effect, called through a member
 * pointer, when the explosion starts.
 */
#include "game/obstacles/PictureObstacleItem.h"

#include "game/obstacles/ObstaclePictures.h"

// The picture text is not copied, so pass a string literal. The effect is called unchecked and
// must not be null.
PictureObstacleItem::PictureObstacleItem(const ObstacleRow& row, const char* picture_, Effect destruction_)
    : SpriteObstacleItem(row), picture(picture_), destruction(destruction_) {}

void PictureObstacleItem::SetupItem() { ObstaclePictures::Show(*sprite, picture); }

void PictureObstacleItem::PlayOnExplodeStartedAnimation() {
    (ParticleLibrary::getInstance().*destruction)(EffectPosition());
}
