#include "game/obstacles/FrameItem.h"

#include "game/board/Cell.h"
#include "game/board/Ext.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

FrameItem::FrameItem() : SpriteObstacleItem(ObstacleClass::Frame) {}

void FrameItem::SetupItem() {
    if (cageSprite) return;
    cageSprite = engine::Sprite::create();
    ObstaclePictures::Show(*cageSprite, ObstaclePictures::kCage);
    sprite->addChild(cageSprite, kCageDrawOrder);
}

void FrameItem::set_InnerItem(Item* item) {
    inner = item;
    if (!inner) return;
    if (engine::Node* node = inner->GetDisplayNode()) {
        innerScale = node->getScaleX();
        node->setScale(innerScale * kInnerScale);
    }
}

Item* FrameItem::ExtractSubItem() {
    if (!inner) return nullptr;
    if (engine::Node* node = inner->GetDisplayNode()) node->setScale(innerScale);
    inner->releasedFrame = Ext_getCurrentFrame();
    return inner.get();
}

bool FrameItem::ExplodeByBlasterItem() {
    Cell* cell = get_CurrentCell();
    engine::Ptr<Item> content = inner;
    engine::Ptr<Item> keep(this);
    if (!SpriteObstacleItem::ExplodeByBlasterItem()) return false;
    if (!content || !cell || content->get_Removed()) return true;
    if (content->get_CurrentCell() != cell) content->set_CurrentCell(cell);
    // The content goes as part of the cage's pass, not as a hit of its own.
    content->raisesScore = false;
    content->ExplodeByBlasterItem();
    content->raisesScore = true;
    return true;
}

void FrameItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeFrame(EffectPosition()); }
