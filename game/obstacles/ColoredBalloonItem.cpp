/*
 * Registers the six coloured balloons and turns an editor id into a balloon's colour, picture and
 * effect. The setup function maps the id to a balloon number 1..6, and SetupItem derives the
 * colour from that number. The stored colour then decides which neighbouring match pops the
 * balloon and which particles the burst shows.
 */
#include "game/obstacles/ColoredBalloonItem.h"

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr int kFirstEditorId = 104;
constexpr int kLastEditorId = 109;
constexpr int kTypeCount = 6;

// Colours 0..5; anything else shows the first colour's balloon.
std::string ColoredBalloonPicture(MatchType colour) {
    // Pictures count from 1 and colours from 0, so colour 2 uses coloredballoon3.png.
    const int number = IsCubeColor(colour) ? MatchTypeIndex(colour) + 1 : 1;
    return "image/play/coloredballoon" + std::to_string(number) + ".png";
}

std::vector<std::string> ColoredBalloonPictures() {
    std::vector<std::string> pictures;
    for (int colour = 0; colour < MatchTypeCount; ++colour)
        pictures.push_back(ColoredBalloonPicture(static_cast<MatchType>(colour)));
    return pictures;
}

// The neighbour answer is Rule because it depends on the match's colour, which
// CanExplodeDueToExplodeInNeigbour compares with the balloon's.
constexpr ObstacleRow kRow{.name = "ColoredBalloonItem",
                           .kind = ItemType::ColoredBalloon,
                           .answers = {.tap = No, .disco = No, .neighbour = Rule, .castShadow = Yes},
                           .score = 500,
                           .sound = SoundManager::ClrBalloonX};
}  // namespace

PLIMBO_KIND(ColoredBalloon) {
    static const ItemKind kind{
        .type = ItemType::ColoredBalloon,
        .name = "ColoredBalloon",
        .built = true,
        .codes = {{"bY", 104}, {"bR", 105}, {"bB", 106}, {"bG", 107}, {"bP", 108}, {"bO", 109}},
        .editorIds = {104, 105, 106, 107, 108, 109},
        .goals = {{"coloredballoongoal"}, {"colorballoongoal"}},
        .countKey = "countofcoloredballoon",
        .goalIcon = "image/play/coloredballoongoal.png",
        .pictures = ColoredBalloonPictures(),
        .sounds = {SoundManager::ClrBalloonX},
        .row = &kRow,
        .create = ObstacleFactory::Create<ColoredBalloonItem>,
        .setup = [](Item& item, const ItemDescription& d, engine::Node*) {
            static_cast<ColoredBalloonItem&>(item).SetupItem(ColoredBalloonItem::BalloonTypeOfEditorId(d.editorId));
        }};
    return kind;
}

ColoredBalloonItem::ColoredBalloonItem() : SpriteObstacleItem(kRow) {}

int ColoredBalloonItem::BalloonTypeOfEditorId(int editorId) {
    // Subtracts 103: id 104 gives 1 and id 109 gives 6. The 0 for other ids is outside SetupItem's
    // range, so it ends in the yellow fallback there.
    return editorId >= kFirstEditorId && editorId <= kLastEditorId ? editorId - (kFirstEditorId - 1) : 0;
}

void ColoredBalloonItem::SetupItem(int type) {
    // Replacing a bad type before the casts below keeps colour within 0..5.
    if (type < 1 || type > kTypeCount) {
        engine::logOnce("ColoredBalloonItem:type", "ColoredBalloonItem: no colour in its editor id; made yellow");
        type = 1;
    }
    balloonType = static_cast<ColoredBalloonType>(type);
    // Balloon number 1 is colour 0, so number 3 (id 106) becomes colour 2.
    colour = static_cast<MatchType>(type - 1);
    ObstaclePictures::Show(*sprite, ColoredBalloonPicture(colour));
    // The picture's string hangs outside its box; widen the rectangle so it shows.
    engine::Rect rect = sprite->getTextureRect();
    // Moving the left edge by 20 and adding 40 to the width widens both sides equally: x 100 with
    // width 60 becomes x 80 with width 100. This follows Show, so that the rectangle read is that
    // of the picture just set.
    rect.origin.x -= kTextureWidening;
    rect.size.width += 2.f * kTextureWidening;
    sprite->setTextureRect(rect);
}

void ColoredBalloonItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeColoredBalloon(colour, EffectPosition());
}
