#include "game/obstacles/PenguinItem.h"

#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

PenguinItem::PenguinItem() : SpriteObstacleItem(ObstacleClass::Penguin) {}

void PenguinItem::SetupItem() {
    stage = 1;
    if (!freed.node) {
        freed = ObstacleModel::Copy(kFreedFile);
        sprite->addChild(freed.node);
    }
    freed.node->setVisible(false);
    ShowStage();
}

bool PenguinItem::TryExplode() {
    if (!AcceptHit()) return false;
    if (stage > kFreedStage) return false;
    ++stage;
    ShowStage();
    if (stage < kFreedStage) ParticleLibrary::getInstance().explodePenguin(EffectPosition());
    return stage == kFreedStage;
}

void PenguinItem::ShowStage() {
    // Stages 2..4 show the cracked ice 1..3; the start and the freed stage picture 0.
    const int picture = stage >= 2 && stage < kFreedStage ? stage - 1 : 0;
    ObstaclePictures::Show(*sprite, ObstaclePictures::Penguin(picture));
}

int PenguinItem::GetCollectItem() {
    SpriteObstacleItem::GetCollectItem();
    if (freed.node) freed.node->setVisible(true);
    if (freed.timeline) {
        freed.timeline->gotoFrameAndPlay(0, true);
        freed.timeline->setTimeSpeed(kFreedTimelineSpeed);
    }
    return CollectModelArc;
}
