#pragma once
// A one-sprite obstacle whose look never changes and whose destruction
// plays one effect of the catalogue (balloon, pinata, metal crate): the
// kind names its picture and effect, the base does the rest.
#include "game/obstacles/ObstacleItem.h"
#include "game/powerups/ParticleLibrary.h"

class PictureObstacleItem : public SpriteObstacleItem {
public:
    using Effect = engine::Node* (ParticleLibrary::*)(engine::Vec2 position);

    PictureObstacleItem(const ObstacleRow& row, const char* picture, Effect destruction);

    void SetupItem();
    void PlayOnExplodeStartedAnimation() override;

private:
    const char* picture;
    Effect destruction;
};
