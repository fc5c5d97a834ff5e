/*
 * Describes the balloon to the item system and builds it. The kind record links the level code BA
 * and editor id 63 to this class, its goal and its factory functions. The class adds no behaviour
 * here: its constructor hands the row, the picture and the burst effect to PictureObstacleItem,
 * which works from them.
 */
#include "game/obstacles/BalloonItem.h"

#include "game/obstacles/ObstacleFactory.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr const char* kPicture = "image/play/balloon.png";

// Answers not named here keep the defaults of ObstacleRow.
constexpr ObstacleRow kRow{.name = "BalloonItem",
                           .kind = ItemType::Balloon,
                           .answers = {.neighbour = Yes, .castShadow = Yes},
                           .score = 500,
                           .sound = SoundManager::BalloonExplode};
}  // namespace

PLIMBO_KIND(Balloon) {
    // Built on the first call and kept; its row pointer stays valid because kRow has static
    // storage.
    static const ItemKind kind{.type = ItemType::Balloon,
                               .name = "Balloon",
                               .built = true,
                               .codes = {{"BA", 63}},
                               .editorIds = {63},
                               .goals = {{"balloongoal"}},
                               .countKey = "countofballoon",
                               .goalIcon = kPicture,
                               .pictures = {kPicture},
                               .sounds = {SoundManager::BalloonExplode},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<BalloonItem>,
                               .setup = ObstacleFactory::Setup<BalloonItem>};
    return kind;
}

BalloonItem::BalloonItem() : PictureObstacleItem(kRow, kPicture, &ParticleLibrary::explodeBalloon) {}
