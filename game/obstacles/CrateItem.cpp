/*
 * Registers the wooden crate and serves as the base for crates with their own look. SetupItem
 * fixes the layer count and shows its picture; each later loss of a layer plays an effect and
 * refreshes the picture. The picture and the layer effect go through virtual methods, so a derived
 * crate changes them without touching the counting. The protected constructor lets it bring its
 * own obstacle row and layer limit.
 */
#include "game/obstacles/CrateItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/TiledEditorId.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

// Picture (layers - 1): the plain crate, then one more layer of armour each.
std::string CratePicture(int index) {
    // Any index is forced into 0..3, so the result is one of the four listed pictures.
    index = std::clamp(index, 0, CrateItem::kMaxLayers - 1);
    // The plain crate has its own file name; three layers give index 2 and cratelayer2.png.
    return index == 0 ? "image/play/crate.png" : "image/play/cratelayer" + std::to_string(index) + ".png";
}

std::vector<std::string> CratePictures() {
    std::vector<std::string> pictures;
    for (int i = 0; i < CrateItem::kMaxLayers; ++i) pictures.push_back(CratePicture(i));
    return pictures;
}

// The crate stays in place and ignores taps, while a neighbouring match of any colour hits it
// without a colour rule.
constexpr ObstacleRow kRow{.name = "CrateItem",
                           .kind = ItemType::Crate,
                           .answers = {.fall = No, .tap = No, .neighbour = Yes, .shadowDrop = Yes},
                           .score = 500,
                           .sound = SoundManager::CrateX};
}  // namespace

PLIMBO_KIND(Crate) {
    static const ItemKind kind{.type = ItemType::Crate,
                               .name = "Crate",
                               .built = true,
                               .codes = {{"C1", 65}, {"C2", 66}, {"C3", 67}, {"C4", 68}},
                               .editorIds = {65, 66, 67, 68},
                               .goals = {{"crategoal", 56}},
                               .goalIcon = CratePicture(0),
                               .pictures = CratePictures(),
                               .sounds = {SoundManager::CrateX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<CrateItem>,
                               .setup = [](Item& item, const ItemDescription& d, engine::Node*) {
                                   static_cast<CrateItem&>(item).SetupItem(TiledEditorIdCrateLayers(d.editorId, 1));
                               }};
    return kind;
}

CrateItem::CrateItem() : CrateItem(kRow, kMaxLayers) {}

// Starts with one layer as a placeholder; the real count and the first picture come with
// SetupItem.
CrateItem::CrateItem(const ObstacleRow& row, int maxLayers_)
    : LayeredObstacleItem<SpriteBasedItem>(row, 1), maxLayers(maxLayers_) {}

void CrateItem::SetupItem(int layerCount) {
    // Caps the count at the limit given to the constructor: 4 for the plain crate, while a derived
    // crate with limit 3 turns 4 into 3.
    set_Layers(std::min(layerCount, maxLayers));
    ShowLayers();
}

// The argument is unused because ShowLayers reads layers itself, so layers must already hold the
// reduced count when this runs.
void CrateItem::OnLayerLost(int) {
    PlayLayerEffect();
    ShowLayers();
}

// One layer is picture 0, hence the minus one.
void CrateItem::ShowLayers() { ObstaclePictures::Show(*sprite, CratePicture(layers - 1)); }

void CrateItem::PlayLayerEffect() { ParticleLibrary::getInstance().explodeCrate(EffectPosition()); }

void CrateItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeCrate(EffectPosition()); }
