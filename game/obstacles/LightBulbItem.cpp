/*
 * Declares the light bulb's kind and row, and swaps its two pictures as hits arrive. SetupItem
 * builds the lit bulb as a hidden child of the dark one, OnLayerLost reveals it, and the explosion
 * hook plays the breaking effect.
 */
#include "game/obstacles/LightBulbItem.h"

#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

const engine::Vec2 kLitBulbPosition{44.f, 60.f};  // in the dark bulb's picture

constexpr const char* kOff = "image/play/lightbulboff.png";
constexpr const char* kOn = "image/play/lightbulbon.png";

constexpr ObstacleRow kRow{.name = "LightBulbItem",
                           .kind = ItemType::LightBulb,
                           .answers = {.neighbour = Yes, .castShadow = Yes},
                           .score = 500,
                           .sound = SoundManager::BulbX};
}  // namespace

PLIMBO_KIND(LightBulb) {
    static const ItemKind kind{.type = ItemType::LightBulb,
                               .name = "LightBulb",
                               .built = true,
                               .codes = {{"LB", 64}},
                               .editorIds = {64},
                               .goals = {{"lightbulbgoal"}},
                               .goalIcon = kOn,
                               .pictures = {kOff, kOn},
                               .sounds = {SoundManager::BulbX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<LightBulbItem>,
                               .setup = ObstacleFactory::Setup<LightBulbItem>};
    return kind;
}

// With 2 layers, the first accepted hit leaves 1 and calls OnLayerLost; the second makes
// TryExplode return true. RemoveAllLayers skips the lighting step.
LightBulbItem::LightBulbItem() : LayeredObstacleItem<SpriteBasedItem>(kRow, kLayers) {}

void LightBulbItem::SetupItem() {
    ObstaclePictures::Show(*sprite, kOff);
    // A repeated setup reuses the child instead of adding a second lit bulb.
    if (!litSprite) {
        litSprite = engine::Sprite::create();
        ObstaclePictures::Show(*litSprite, kOn);
        litSprite->setPosition(kLitBulbPosition);
        sprite->addChild(litSprite);
    }
    // IsLit reads this visibility flag, so hiding the child also marks the bulb unlit.
    litSprite->setVisible(false);
}

void LightBulbItem::OnLayerLost(int) {
    // The lit bulb is a child of this sprite, so the dark picture is made transparent and the
    // sprite itself stays visible.
    sprite->setOpacity(0);
    if (litSprite) litSprite->setVisible(true);
    ParticleLibrary::getInstance().turnonLightBulb(EffectPosition());
}

void LightBulbItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeLightBulb(EffectPosition());
}
