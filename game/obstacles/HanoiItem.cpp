#include "game/obstacles/HanoiItem.h"

#include <string>

#include "game/powerups/ParticleLibrary.h"

namespace {
// "break1" after the first hit .. "break4" on the destroying one.
std::string BreakAnimation(int layersLeft) { return "break" + std::to_string(HanoiItem::kLayers - layersLeft); }
}  // namespace

HanoiItem::HanoiItem() : LayeredObstacleItem<NodeBasedItem>(ObstacleClass::Hanoi, kLayers) {}

void HanoiItem::SetupItem() {
    if (model.node) return;
    model = ObstacleModel::Copy(kModelFile);
    view->addChild(model.node);
}

void HanoiItem::OnLayerLost(int layersLeft) {
    model.Play(BreakAnimation(layersLeft));
    ParticleLibrary::getInstance().explodeHanoi(EffectPosition(), kLayers - 1 - layersLeft);
}

void HanoiItem::PlayOnExplodeStartedAnimation() {
    model.Play(BreakAnimation(0));
    ParticleLibrary& effects = ParticleLibrary::getInstance();
    effects.explodeHanoi(EffectPosition(), kLayers - 1);
    effects.explodeCrate(EffectPosition());
}
