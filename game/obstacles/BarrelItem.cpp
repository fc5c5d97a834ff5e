#include "game/obstacles/BarrelItem.h"

#include "engine/actions/Actions.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/SpecialItem.h"

BarrelItem::BarrelItem() : LayeredObstacleItem<NodeBasedItem>(ObstacleClass::Barrel, kLayers) {}

void BarrelItem::SetupItem(GroupId groupId_) {
    groupId = groupId_;
    if (model.node) return;
    model = ObstacleModel::Copy(kModelFile);
    view->addChild(model.node);
}

void BarrelItem::OnLayerLost(int layersLeft) {
    model.Play(layersLeft >= 2 ? "droped" : "droped1");
    ParticleLibrary::getInstance().explodeBarrel(EffectPosition());
}

Item* BarrelItem::ExtractSubItem() {
    if (released) return released.get();
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    if (!builder || !level->HasGroup(groupId)) return nullptr;
    const engine::Vec2 position = EffectPosition();
    released =
        builder->CreateSpecialItemWithoutCell(level->RandomBarrelItemTypeOfGroup(groupId), MatchType::None, position);
    if (!released) return nullptr;
    if (engine::Node* node = released->GetDisplayNode()) {
        node->setScale(kReleaseStartScale);
        node->runAction(engine::ScaleTo::create(kReleaseGrowSeconds, 1.f));
        node->setLocalZOrder(view->getLocalZOrder());
    }
    ParticleLibrary::getInstance().createSpecialItem(position);
    if (auto* special = dynamic_cast<SpecialItem*>(released.get())) special->StartAnimations();
    return released.get();
}

void BarrelItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeBarrel(EffectPosition()); }
