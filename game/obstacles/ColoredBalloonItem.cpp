#include "game/obstacles/ColoredBalloonItem.h"

#include "engine/platform/Log.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

namespace {
constexpr int kFirstEditorId = 104;
constexpr int kLastEditorId = 109;
constexpr int kTypeCount = 6;
}  // namespace

ColoredBalloonItem::ColoredBalloonItem() : SpriteObstacleItem(ObstacleClass::ColoredBalloon) {}

int ColoredBalloonItem::BalloonTypeOfEditorId(int editorId) {
    return editorId >= kFirstEditorId && editorId <= kLastEditorId ? editorId - (kFirstEditorId - 1) : 0;
}

void ColoredBalloonItem::SetupItem(int type) {
    if (type < 1 || type > kTypeCount) {
        engine::logOnce("ColoredBalloonItem:type", "ColoredBalloonItem: no colour in its editor id; made yellow");
        type = 1;
    }
    balloonType = static_cast<ColoredBalloonType>(type);
    colour = static_cast<MatchType>(type - 1);
    ObstaclePictures::Show(*sprite, ObstaclePictures::ColoredBalloon(colour));
    // The picture's string hangs outside its box; widen the rectangle so it shows.
    engine::Rect rect = sprite->getTextureRect();
    rect.origin.x -= kTextureWidening;
    rect.size.width += 2.f * kTextureWidening;
    sprite->setTextureRect(rect);
}

void ColoredBalloonItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeColoredBalloon(colour, EffectPosition());
}
