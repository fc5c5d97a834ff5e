#include "game/obstacles/LightBulbItem.h"

#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

namespace {
const engine::Vec2 kLitBulbPosition{44.f, 60.f};  // in the dark bulb's picture
}

LightBulbItem::LightBulbItem() : LayeredObstacleItem<SpriteBasedItem>(ObstacleClass::LightBulb, kLayers) {}

void LightBulbItem::SetupItem() {
    ObstaclePictures::Show(*sprite, ObstaclePictures::kLightBulbOff);
    if (!litSprite) {
        litSprite = engine::Sprite::create();
        ObstaclePictures::Show(*litSprite, ObstaclePictures::kLightBulbOn);
        litSprite->setPosition(kLitBulbPosition);
        sprite->addChild(litSprite);
    }
    litSprite->setVisible(false);
}

void LightBulbItem::OnLayerLost(int) {
    sprite->setOpacity(0);
    if (litSprite) litSprite->setVisible(true);
    ParticleLibrary::getInstance().turnonLightBulb(EffectPosition());
}

void LightBulbItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeLightBulb(EffectPosition());
}
