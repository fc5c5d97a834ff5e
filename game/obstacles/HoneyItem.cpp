#include "game/obstacles/HoneyItem.h"

#include "engine/actions/Actions.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

HoneyItem::HoneyItem() : SpriteObstacleItem(ObstacleClass::Honey) {}

void HoneyItem::SetupItem() {
    canFall = true;
    ObstaclePictures::Show(*sprite, ObstaclePictures::kHoneyClosed);
}

bool HoneyItem::TryExplode() {
    if (!AcceptHit()) return false;
    if (!canFall) return true;
    canFall = false;  // the open jar stays where it is from now on
    ObstaclePictures::Show(*sprite, ObstaclePictures::kHoneyOpen);
    ParticleLibrary::getInstance().explodeHoneyJar(EffectPosition());
    Pulse();
    return false;
}

void HoneyItem::Pulse() {
    engine::Sprite* node = sprite.get();
    const int order = node->getLocalZOrder();
    node->setLocalZOrder(order + kPulseDrawOrderRaise);
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, kPulseScale),
                                             engine::ScaleTo::create(0.15f, 1.f),
                                             engine::CallFunc::create([node, order] { node->setLocalZOrder(order); })));
}

bool HoneyItem::ExplodeByBlasterItem() {
    canFall = false;
    return SpriteObstacleItem::ExplodeByBlasterItem();
}

void HoneyItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeHoney(EffectPosition()); }
