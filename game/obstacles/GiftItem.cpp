#include "game/obstacles/GiftItem.h"

#include "engine/particles/ParticleSystem.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/turn/FallManager.h"

namespace {

void RestartParticles(engine::Node& node) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(&node)) system->reset();
    for (const engine::Ptr<engine::Node>& child : node.getChildren()) RestartParticles(*child);
}

}  // namespace

GiftItem::GiftItem() : NodeObstacleItem(ObstacleClass::Gift) {}

void GiftItem::SetupItem() {
    transformed = false;
    canFall = false;
    if (!boxSprite) {
        boxSprite = engine::Sprite::create();
        view->addChild(boxSprite, 1);
        snow = ObstacleModel::Copy(kSnowFile);
        view->addChild(snow.node, 0);
    }
    ObstaclePictures::Show(*boxSprite, ObstaclePictures::kGiftBox);
    snow.node->setVisible(false);
}

bool GiftItem::TryExplode() {
    if (!AcceptHit()) return false;
    if (transformed) return true;
    TurnIntoSnowGlobe();
    return false;
}

void GiftItem::TurnIntoSnowGlobe() {
    transformed = true;
    ParticleLibrary::getInstance().explodeGift(EffectPosition());
    snow.node->setVisible(true);
    if (snow.timeline) snow.timeline->gotoFrameAndPlay(0, false);
    ObstaclePictures::Show(*boxSprite, ObstaclePictures::kEmpty);
    RestartParticles(*snow.node);
    canFall = true;  // the globe falls; the box did not
    // Nothing may have left the board in this hit; the falls must still run.
    FallManager::getInstance().StartRunning();
}

void GiftItem::OnFallEnded() {
    ++landings;
    snow.Play("born");
}

bool GiftItem::ExplodeByBlasterItem() {
    canFall = true;
    transformed = true;
    return NodeObstacleItem::ExplodeByBlasterItem();
}

void GiftItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeGlass(EffectPosition()); }
