/*
 * Runs an obstacle with two stages, a fixed box and a falling globe. The first accepted hit swaps
 * the pictures, allows falling and returns false, because the item stays on the board; the next
 * accepted hit returns true. A blaster skips the middle stage by setting both flags before the
 * base class handles the hit.
 */
#include "game/obstacles/GiftItem.h"

#include "engine/particles/ParticleSystem.h"
#include "game/board/FallManager.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

// Walks the whole subtree, since the particle systems may sit at any depth below the model's root;
// nodes of other types are only passed through.
void RestartParticles(engine::Node& node) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(&node)) system->reset();
    for (const engine::Ptr<engine::Node>& child : node.getChildren()) RestartParticles(*child);
}

constexpr const char* kBox = "image/play/gift/gift1.png";

// The fall answer is Rule because it changes during the item's life: CanFall returns the canFall
// flag.
constexpr ObstacleRow kRow{.name = "GiftItem",
                           .kind = ItemType::Gift,
                           .answers = {.fall = Rule, .neighbour = Yes},
                           .score = 500,
                           .sound = SoundManager::GiftX};
}  // namespace

PLIMBO_KIND(Gift) {
    static const ItemKind kind{.type = ItemType::Gift,
                               .name = "Gift",
                               .built = true,
                               .codes = {{"GI", 47}},
                               .editorIds = {47},
                               .goals = {{"giftgoal"}},
                               .goalIcon = "image/play/gift/gift2.png",
                               .pictures = {kBox, ObstaclePictures::kEmpty},
                               .sounds = {SoundManager::GiftX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<GiftItem>,
                               .setup = ObstacleFactory::Setup<GiftItem>};
    return kind;
}

GiftItem::GiftItem() : NodeObstacleItem(kRow) {}

// The nodes are created once, while the flags and pictures are reset on each call, so a repeated
// setup gives a closed box again.
void GiftItem::SetupItem() {
    transformed = false;
    canFall = false;
    if (!boxSprite) {
        boxSprite = engine::Sprite::create();
        view->addChild(boxSprite, 1);
        snow = ObstacleModel::Copy(kSnowFile);
        view->addChild(snow.node, 0);
    }
    ObstaclePictures::Show(*boxSprite, kBox);
    snow.node->setVisible(false);
}

// A refused hit leaves the stage as it was.
bool GiftItem::TryExplode() {
    if (!AcceptHit()) return false;
    if (transformed) return true;
    TurnIntoSnowGlobe();
    return false;
}

// The flag is set first, so LayersLeft already reports 1 while the effects start. The box sprite
// is kept and given the empty picture.
void GiftItem::TurnIntoSnowGlobe() {
    transformed = true;
    ParticleLibrary::getInstance().explodeGift(EffectPosition());
    snow.node->setVisible(true);
    if (snow.timeline) snow.timeline->gotoFrameAndPlay(0, false);
    ObstaclePictures::Show(*boxSprite, ObstaclePictures::kEmpty);
    RestartParticles(*snow.node);
    canFall = true;  // the globe falls; the box did not
    // Nothing may have left the board in this hit; the falls must still run.
    FallManager::getInstance().StartRunning();
}

void GiftItem::OnFallEnded() {
    ++landings;
    snow.Play("born");
}

// With both flags set, the item counts as a globe with one layer left, so a TryExplode from here
// on would not start the transformation.
bool GiftItem::ExplodeByBlasterItem() {
    canFall = true;
    transformed = true;
    return NodeObstacleItem::ExplodeByBlasterItem();
}

void GiftItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeGlass(EffectPosition()); }
