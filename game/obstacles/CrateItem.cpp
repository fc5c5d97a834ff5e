#include "game/obstacles/CrateItem.h"

#include <algorithm>

#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

CrateItem::CrateItem() : CrateItem(ObstacleClass::Crate, kMaxLayers) {}

CrateItem::CrateItem(ObstacleClass cls, int maxLayers_)
    : LayeredObstacleItem<SpriteBasedItem>(cls, 1), maxLayers(maxLayers_) {}

void CrateItem::SetupItem(int layerCount) {
    set_Layers(std::min(layerCount, maxLayers));
    ShowLayers();
}

void CrateItem::OnLayerLost(int) {
    PlayLayerEffect();
    ShowLayers();
}

void CrateItem::ShowLayers() { ObstaclePictures::Show(*sprite, ObstaclePictures::Crate(layers - 1)); }

void CrateItem::PlayLayerEffect() { ParticleLibrary::getInstance().explodeCrate(EffectPosition()); }

void CrateItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeCrate(EffectPosition()); }
