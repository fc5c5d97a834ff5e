/*
 * Draws the watermelon as three stacked sprites and peels them as hits land. SetupItem creates the
 * slices under the item's view, OnLayerLost hides one for each lost layer, and
 * PlayOnExplodeStartedAnimation adds the final burst. The slices array and the file names share
 * one order, so an index means the same slice in both.
 */
#include "game/obstacles/WatermelonItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

// Slices 0..2, outermost first.
std::string SlicePicture(int index) {
    // Index 0 gives watermelon1.png and 2 gives watermelon3.png; the clamp holds other values
    // inside that range.
    return "image/play/watermelon" + std::to_string(std::clamp(index, 0, WatermelonItem::kLayers - 1) + 1) + ".png";
}

std::vector<std::string> SlicePictures() {
    std::vector<std::string> pictures;
    for (int i = 0; i < WatermelonItem::kLayers; ++i) pictures.push_back(SlicePicture(i));
    return pictures;
}

constexpr ObstacleRow kRow{.name = "WatermelonItem",
                           .kind = ItemType::Watermelon,
                           .answers = {.neighbour = Yes, .castShadow = Yes},
                           .score = 500,
                           .sound = SoundManager::WatermelonX};
}  // namespace

PLIMBO_KIND(Watermelon) {
    static const ItemKind kind{.type = ItemType::Watermelon,
                               .name = "Watermelon",
                               .built = true,
                               .codes = {{"WM", 91}},
                               .editorIds = {91},
                               .goals = {{"watermelongoal"}, {"pumpkingoal"}},
                               .countKey = "countofwatermelon",
                               .goalIcon = SlicePicture(0),
                               .pictures = SlicePictures(),
                               .sounds = {SoundManager::WatermelonX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<WatermelonItem>,
                               .setup = ObstacleFactory::Setup<WatermelonItem>};
    return kind;
}

WatermelonItem::WatermelonItem() : LayeredObstacleItem<NodeBasedItem>(kRow, kLayers) {}

// A repeated set-up reuses the sprites and only makes them visible again, which brings back slices
// hidden by earlier hits. The draw order is kLayers minus the index: 3 for the outermost slice,
// then 2 and 1.
void WatermelonItem::SetupItem() {
    for (size_t i = 0; i < slices.size(); ++i) {
        if (!slices[i]) {
            slices[i] = engine::Sprite::create();
            ObstaclePictures::Show(*slices[i], SlicePicture(static_cast<int>(i)));
            // Inner slices draw below the outer ones.
            view->addChild(slices[i], kLayers - static_cast<int>(i));
        }
        slices[i]->setVisible(true);
    }
}

// Slices are hidden, not removed, so SetupItem can show them again. With 3 layers left the index
// would be -1, and the range check skips the hiding while the effect still plays.
void WatermelonItem::OnLayerLost(int layersLeft) {
    // 2 left: the outermost slice goes; 1 left: the second.
    const int gone = kLayers - 1 - layersLeft;
    if (gone >= 0 && gone < kLayers && slices[static_cast<size_t>(gone)]) {
        slices[static_cast<size_t>(gone)]->setVisible(false);
    }
    ParticleLibrary::getInstance().explodeWatermelon1(EffectPosition());
}

// The burst uses a different effect from the one for a lost slice.
void WatermelonItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeWatermelon2(EffectPosition());
}
