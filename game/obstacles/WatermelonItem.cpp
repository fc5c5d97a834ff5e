#include "game/obstacles/WatermelonItem.h"

#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

WatermelonItem::WatermelonItem() : LayeredObstacleItem<NodeBasedItem>(ObstacleClass::Watermelon, kLayers) {}

void WatermelonItem::SetupItem() {
    for (size_t i = 0; i < slices.size(); ++i) {
        if (!slices[i]) {
            slices[i] = engine::Sprite::create();
            ObstaclePictures::Show(*slices[i], ObstaclePictures::WatermelonSlice(static_cast<int>(i)));
            // Inner slices draw below the outer ones.
            view->addChild(slices[i], kLayers - static_cast<int>(i));
        }
        slices[i]->setVisible(true);
    }
}

void WatermelonItem::OnLayerLost(int layersLeft) {
    // 2 left: the outermost slice goes; 1 left: the second.
    const int gone = kLayers - 1 - layersLeft;
    if (gone >= 0 && gone < kLayers && slices[static_cast<size_t>(gone)]) {
        slices[static_cast<size_t>(gone)]->setVisible(false);
    }
    ParticleLibrary::getInstance().explodeWatermelon1(EffectPosition());
}

void WatermelonItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeWatermelon2(EffectPosition());
}
