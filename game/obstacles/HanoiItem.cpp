/*
 * Shows a tower that loses one ring per hit. The layer count is kept by LayeredObstacleItem; the
 * code here only picks the animation and effect for each loss. OnLayerLost serves the hits that
 * leave layers standing, and PlayOnExplodeStartedAnimation serves the last one.
 */
#include "game/obstacles/HanoiItem.h"

#include <string>

#include "game/obstacles/ObstacleFactory.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

// "break1" after the first hit .. "break4" on the destroying one.
std::string BreakAnimation(int layersLeft) { return "break" + std::to_string(HanoiItem::kLayers - layersLeft); }

constexpr ObstacleRow kRow{.name = "HanoiItem",
                           .kind = ItemType::Hanoi,
                           .answers = {.fall = No, .tap = No, .neighbour = Yes, .shadowDrop = Yes},
                           .score = 500,
                           .sound = SoundManager::HanoiX};
}  // namespace

PLIMBO_KIND(Hanoi) {
    static const ItemKind kind{.type = ItemType::Hanoi,
                               .name = "Hanoi",
                               .built = true,
                               .codes = {{"TW", 48}},
                               .editorIds = {48},
                               .goals = {{"hanoigoal"}},
                               .goalIcon = "image/play/hanoi/hanoigoal.png",
                               .sounds = {SoundManager::HanoiX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<HanoiItem>,
                               .setup = ObstacleFactory::Setup<HanoiItem>};
    return kind;
}

// kLayers sets the number of hits and also feeds the animation names and effect indexes, so
// changing it needs matching animations in the model.
HanoiItem::HanoiItem() : LayeredObstacleItem<NodeBasedItem>(kRow, kLayers) {}

void HanoiItem::SetupItem() {
    if (model.node) return;
    model = ObstacleModel::Copy(kModelFile);
    view->addChild(model.node);
}

// With 3 layers left this plays "break1" and effect 0; with 1 left, "break3" and effect 2.
void HanoiItem::OnLayerLost(int layersLeft) {
    model.Play(BreakAnimation(layersLeft));
    ParticleLibrary::getInstance().explodeHanoi(EffectPosition(), kLayers - 1 - layersLeft);
}

// Continues the series with zero layers left: "break4" and effect 3, plus a crate burst that the
// earlier hits do not have.
void HanoiItem::PlayOnExplodeStartedAnimation() {
    model.Play(BreakAnimation(0));
    ParticleLibrary& effects = ParticleLibrary::getInstance();
    effects.explodeHanoi(EffectPosition(), kLayers - 1);
    effects.explodeCrate(EffectPosition());
}
