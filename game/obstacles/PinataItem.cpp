/*
 * Declares the pinata as data: its row, its descriptor, and a constructor that hands the picture
 * and particle effect to PictureObstacleItem, which does the work.
 */
#include "game/obstacles/PinataItem.h"

#include "game/obstacles/ObstacleFactory.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr const char* kPicture = "image/play/pinata.png";

// Only castShadow is set; the other columns keep their default value, which Resolve receives
// together with the base class's reply.
constexpr ObstacleRow kRow{.name = "PinataItem",
                           .kind = ItemType::Pinata,
                           .answers = {.castShadow = Yes},
                           .score = 1000,
                           .sound = SoundManager::PinataX};
}  // namespace

// The descriptor is built on the first call and shared afterwards. Its row pointer stays valid
// because kRow lasts for the whole program.
PLIMBO_KIND(Pinata) {
    static const ItemKind kind{.type = ItemType::Pinata,
                               .name = "Pinata",
                               .built = true,
                               .codes = {{"PI", 62}},
                               .editorIds = {62},
                               .goals = {{"pinatagoal"}},
                               .goalIcon = kPicture,
                               .pictures = {kPicture},
                               .sounds = {SoundManager::PinataX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<PinataItem>,
                               .setup = ObstacleFactory::Setup<PinataItem>};
    return kind;
}

PinataItem::PinataItem() : PictureObstacleItem(kRow, kPicture, &ParticleLibrary::explodePinata) {}
