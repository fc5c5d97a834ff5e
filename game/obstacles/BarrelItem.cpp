/*
 * Builds the barrel, plays its damage and makes the power-up it leaves behind. Setup stores the
 * item group of the level cell and attaches the model; each lost layer then plays an animation on
 * that model. ExtractSubItem draws a power-up kind from the stored group, creates the item through
 * the board's builder and keeps it in released, so the group must be set before the barrel bursts.
 */
#include "game/obstacles/BarrelItem.h"

#include "engine/actions/Actions.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr ObstacleRow kRow{.name = "BarrelItem",
                           .kind = ItemType::Barrel,
                           .answers = {.neighbour = Yes, .castShadow = Yes},
                           .sound = SoundManager::BarrelX};
}  // namespace

PLIMBO_KIND(Barrel) {
    static const ItemKind kind{.type = ItemType::Barrel,
                               .name = "Barrel",
                               .built = true,
                               .codes = {{"BL", 79}},
                               .editorIds = {79},
                               .goalIcon = "image/play/barrel1.png",
                               .sounds = {SoundManager::BarrelX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<BarrelItem>,
                               .setup = [](Item& item, const ItemDescription& d, engine::Node*) {
                                   // The group comes from the cell description, because the editor
                                   // id is the same for each barrel.
                                   static_cast<BarrelItem&>(item).SetupItem(d.groupId);
                               }};
    return kind;
}

BarrelItem::BarrelItem() : LayeredObstacleItem<NodeBasedItem>(kRow, kLayers) {}

void BarrelItem::SetupItem(GroupId groupId_) {
    groupId = groupId_;
    // A repeated setup takes the new group but keeps the model, so no second node is added to the
    // view.
    if (model.node) return;
    model = ObstacleModel::Copy(kModelFile);
    view->addChild(model.node);
}

void BarrelItem::OnLayerLost(int layersLeft) {
    // With three layers, the first hit leaves 2 and plays "droped"; the second leaves 1 and plays
    // "droped1".
    model.Play(layersLeft >= 2 ? "droped" : "droped1");
    ParticleLibrary::getInstance().explodeBarrel(EffectPosition());
}

Item* BarrelItem::ExtractSubItem() {
    // Later calls return the same power-up, so the random draw is not repeated.
    if (released) return released.get();
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    if (!builder || !level->HasGroup(groupId)) return nullptr;
    const engine::Vec2 position = EffectPosition();
    released =
        builder->CreateSpecialItemWithoutCell(level->RandomBarrelItemTypeOfGroup(groupId), MatchType::None, position);
    if (!released) return nullptr;
    if (engine::Node* node = released->GetDisplayNode()) {
        // The power-up starts at a fifth of its size and grows to full size, at the barrel's own
        // depth among its siblings.
        node->setScale(kReleaseStartScale);
        node->runAction(engine::ScaleTo::create(kReleaseGrowSeconds, 1.f));
        node->setLocalZOrder(view->getLocalZOrder());
    }
    ParticleLibrary::getInstance().createSpecialItem(position);
    // The cast guards against a created item that is not a SpecialItem; such an item just skips
    // the start animation.
    if (auto* special = dynamic_cast<SpecialItem*>(released.get())) special->StartAnimations();
    return released.get();
}

void BarrelItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeBarrel(EffectPosition()); }
