/*
 * Registers the coloured crates and adds a colour to the layered crate. Tables in colour order
 * produce the pictures, level codes and editor ids for six colours with three layer counts each.
 * Setup reads colour and layers back from the editor id; CrateItem then keeps the layer count and
 * calls the overrides here to show the right picture and particles.
 */
#include "game/obstacles/ColoredCrateItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/board/TiledEditorId.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

// Indexed by colour number, so the order must match MatchType; kFirstIds and kLetters below rely
// on the same order.
constexpr const char* kColourWords[MatchTypeCount] = {"yellow", "red", "blue", "green", "purple", "orange"};

// Picture (layers - 1) of the colour; out-of-range colours show yellow's.
std::string ColoredCratePicture(MatchType colour, int index) {
    const char* word = kColourWords[IsCubeColor(colour) ? MatchTypeIndex(colour) : 0];
    // The clamp keeps the file number within 0..2 whatever the layer count, so a crate with no
    // layers left still names an existing entry of the picture list.
    return std::string("image/play/colorcrate") + word +
           std::to_string(std::clamp(index, 0, ColoredCrateItem::kMaxLayers - 1)) + ".png";
}

std::vector<std::string> ColoredCratePictures() {
    std::vector<std::string> pictures;
    for (int colour = 0; colour < MatchTypeCount; ++colour) {
        for (int i = 0; i < ColoredCrateItem::kMaxLayers; ++i)
            pictures.push_back(ColoredCratePicture(static_cast<MatchType>(colour), i));
    }
    return pictures;
}

// Each colour's run of three editor ids (layers 1..3): yellow and red from
// 110, blue to orange from 124.
constexpr TiledEditorId kFirstIds[MatchTypeCount] = {110, 113, 124, 127, 130, 133};
// A letter in the wrong place would pair a code with another colour's editor ids.
constexpr std::string_view kLetters = "YRBGPO";

// cY1 .. cO3: "c", the colour's letter, then the layers.
std::vector<KindCode> ColoredCrateCodes() {
    // The names are made once and live as long as the program, so a code that merely refers to its
    // text would stay valid after this function returns.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (char letter : kLetters) {
            for (int layers = 1; layers <= ColoredCrateItem::kMaxLayers; ++layers)
                made.push_back(std::string("c") + letter + std::to_string(layers));
        }
        return made;
    }();
    std::vector<KindCode> codes;
    for (int colour = 0; colour < MatchTypeCount; ++colour) {
        for (int layer = 0; layer < ColoredCrateItem::kMaxLayers; ++layer) {
            // Names lie in runs of three per colour. Blue with three layers is colour 2, layer 2:
            // names[2 * 3 + 2] is cB3, and its id is 124 + 2 = 126.
            codes.push_back(
                {names[static_cast<size_t>(colour * ColoredCrateItem::kMaxLayers + layer)], kFirstIds[colour] + layer});
        }
    }
    return codes;
}

std::vector<TiledEditorId> ColoredCrateIds() {
    std::vector<TiledEditorId> ids;
    // Taking the ids from the codes keeps both lists in step when a colour's run changes.
    for (const KindCode& code : ColoredCrateCodes()) ids.push_back(code.editorId);
    return ids;
}

constexpr ObstacleRow kRow{.name = "ColoredCrateItem",
                           .kind = ItemType::ColoredCrate,
                           .answers = {.fall = No, .tap = No, .neighbour = Rule, .shadowDrop = Yes},
                           .score = 500,
                           .sound = SoundManager::CrateX};
}  // namespace

PLIMBO_KIND(ColoredCrate) {
    static const ItemKind kind{.type = ItemType::ColoredCrate,
                               .name = "ColoredCrate",
                               .built = true,
                               .codes = ColoredCrateCodes(),
                               .editorIds = ColoredCrateIds(),
                               .goals = {{"coloredcrategoal", 55}, {"colorcrategoal", 55}},
                               .goalIcon = "image/play/boxall.png",
                               .pictures = ColoredCratePictures(),
                               .sounds = {SoundManager::CrateX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<ColoredCrateItem>,
                               .setup = [](Item& item, const ItemDescription& d, engine::Node*) {
                                   // One editor id carries both values: 126, for example, stands
                                   // for a blue crate with three layers in the code table.
                                   static_cast<ColoredCrateItem&>(item).SetupItem(
                                       TiledEditorIdColor(d.editorId), TiledEditorIdCrateLayers(d.editorId, 1));
                               }};
    return kind;
}

// Passes this class's limit of 3, which hides the base class's 4, so SetupItem in the base caps at
// three layers.
ColoredCrateItem::ColoredCrateItem() : CrateItem(kRow, kMaxLayers) {}

void ColoredCrateItem::SetupItem(MatchType colour_, int layerCount) {
    // Without this check a bad colour would be stored, and matches of the real colours could not
    // hit the crate.
    if (!IsCubeColor(colour_)) {
        engine::logOnce("ColoredCrateItem:colour", "ColoredCrateItem: no colour in its editor id; made yellow");
        colour_ = MatchType::Yellow;
    }
    // The colour must be stored before the base setup, which calls ShowLayers and so already picks
    // the picture by colour.
    colour = colour_;
    CrateItem::SetupItem(layerCount);
}

// Runs at setup and after each lost layer; three layers show picture 2, the last layer picture 0.
void ColoredCrateItem::ShowLayers() { ObstaclePictures::Show(*sprite, ColoredCratePicture(colour, layers - 1)); }

void ColoredCrateItem::PlayLayerEffect() {
    ParticleLibrary::getInstance().explodeColoredCrateLayer(colour, EffectPosition());
}

// Plays when the crate itself breaks; PlayLayerEffect covers a hit that leaves it standing.
void ColoredCrateItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeColoredCrate(colour, EffectPosition());
}
