/*
 * Supplies the metal crate's row, kind and picture, and leaves the behaviour to
 * PictureObstacleItem.
 */
#include "game/obstacles/MetalCrateItem.h"

#include "game/obstacles/ObstacleFactory.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr const char* kPicture = "image/play/metalcrate.png";

// No answer is given for neighbour here, so that one keeps the default value of the answers
// struct.
constexpr ObstacleRow kRow{.name = "MetalCrateItem",
                           .kind = ItemType::MetalCrate,
                           .answers = {.fall = No, .castShadow = No, .shadowDrop = Yes},
                           .score = 1000,
                           .sound = SoundManager::MetalCrateX};
}  // namespace

PLIMBO_KIND(MetalCrate) {
    // Built once, on the first call. It keeps the address of kRow, which is valid for the whole
    // run because the row has static storage.
    static const ItemKind kind{.type = ItemType::MetalCrate,
                               .name = "MetalCrate",
                               .built = true,
                               .codes = {{"MC", 92}},
                               .editorIds = {92},
                               .goals = {{"metalcrategoal"}},
                               .goalIcon = kPicture,
                               .pictures = {kPicture},
                               .sounds = {SoundManager::MetalCrateX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<MetalCrateItem>,
                               .setup = ObstacleFactory::Setup<MetalCrateItem>};
    return kind;
}

// The effect is passed as an address, so constructing a crate plays nothing.
MetalCrateItem::MetalCrateItem() : PictureObstacleItem(kRow, kPicture, &ParticleLibrary::explodeMetalCrate) {}
