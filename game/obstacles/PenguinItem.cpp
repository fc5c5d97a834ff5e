/*
 * Runs the frozen penguin on one counter, stage, which starts at 1 and reaches kFreedStage on the
 * fourth hit. TryExplode advances it, ShowStage turns it into an ice picture, and GetCollectItem
 * reveals the animated model that SetupItem attached and hid. SetupItem must run before a hit or a
 * collection for the model to be there.
 */
#include "game/obstacles/PenguinItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

// Pictures 0..3: the frozen penguin, then the ice cracked 1..3.
std::string StagePicture(int index) {
    // File names count from 1 and the index from 0, so index 0 gives penguin1.png and 3 gives
    // penguin4.png. The clamp keeps other values on an existing stage: 7 also gives penguin4.png.
    return "image/play/penguin/penguin" + std::to_string(std::clamp(index, 0, PenguinItem::kIceStages - 1) + 1) +
           ".png";
}

std::vector<std::string> StagePictures() {
    std::vector<std::string> pictures;
    for (int i = 0; i < PenguinItem::kIceStages; ++i) pictures.push_back(StagePicture(i));
    return pictures;
}

constexpr ObstacleRow kRow{.name = "PenguinItem",
                           .kind = ItemType::Penguin,
                           .answers = {.fall = Yes, .neighbour = Yes, .collect = Yes},
                           .score = 500,
                           .sound = SoundManager::PenguinX};
}  // namespace

PLIMBO_KIND(Penguin) {
    static const ItemKind kind{.type = ItemType::Penguin,
                               .name = "Penguin",
                               .built = true,
                               .codes = {{"PE", 78}},
                               .editorIds = {78},
                               .goals = {{"penguingoal"}},
                               .goalIcon = "image/play/penguin/penguingoal.png",
                               .pictures = StagePictures(),
                               .sounds = {SoundManager::PenguinX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<PenguinItem>,
                               .setup = ObstacleFactory::Setup<PenguinItem>};
    return kind;
}

PenguinItem::PenguinItem() : SpriteObstacleItem(kRow) {}

// Can run again on the same item: the model is copied and attached once, then only hidden, and the
// stage returns to 1.
void PenguinItem::SetupItem() {
    stage = 1;
    if (!freed.node) {
        freed = ObstacleModel::Copy(kFreedFile);
        sprite->addChild(freed.node);
    }
    freed.node->setVisible(false);
    ShowStage();
}

// Returns true on one hit only, the step from 4 to 5. A hit on a freed penguin moves the stage to
// 6 and returns false, and later ones stop at the check above the increment. The ice effect plays
// for stages 2 to 4, not for the freeing hit.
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
    ObstaclePictures::Show(*sprite, StagePicture(picture));
}

// The model loops from its first frame at a quarter of normal speed. The base class's return value
// is dropped in favour of CollectModelArc.
int PenguinItem::GetCollectItem() {
    SpriteObstacleItem::GetCollectItem();
    if (freed.node) freed.node->setVisible(true);
    if (freed.timeline) {
        freed.timeline->gotoFrameAndPlay(0, true);
        freed.timeline->setTimeSpeed(kFreedTimelineSpeed);
    }
    return CollectModelArc;
}
