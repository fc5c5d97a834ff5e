/*
 * Runs a jar that takes two hits, with canFall as its only state: true means closed with two
 * layers left, false means open with one. The first accepted hit opens the jar and returns false,
 * so it stays on the board; the second returns true. Because falling and layer count share the
 * flag, neither can be changed alone.
 */
#include "game/obstacles/HoneyItem.h"

#include "engine/actions/Actions.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr const char* kClosed = "image/play/honey1.png";
constexpr const char* kOpen = "image/play/honey2.png";

// The fall answer is Rule because CanFall changes when the jar opens.
constexpr ObstacleRow kRow{.name = "HoneyItem",
                           .kind = ItemType::Honey,
                           .answers = {.fall = Rule, .neighbour = Yes, .castShadow = Yes, .shadowDrop = Yes},
                           .score = 500,
                           .sound = SoundManager::HoneyX};
}  // namespace

PLIMBO_KIND(Honey) {
    static const ItemKind kind{.type = ItemType::Honey,
                               .name = "Honey",
                               .built = true,
                               .codes = {{"HO", 95}},
                               .editorIds = {95},
                               .goals = {{"honeygoal"}},
                               .goalIcon = kOpen,
                               .pictures = {kClosed, kOpen},
                               .sounds = {SoundManager::HoneyX},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<HoneyItem>,
                               .setup = ObstacleFactory::Setup<HoneyItem>};
    return kind;
}

HoneyItem::HoneyItem() : SpriteObstacleItem(kRow) {}

// Puts the flag and the picture back together, so that they always agree after setup.
void HoneyItem::SetupItem() {
    canFall = true;
    ObstaclePictures::Show(*sprite, kClosed);
}

// A refused hit changes nothing. Clearing canFall is what makes the next accepted hit take the
// early return above it.
bool HoneyItem::TryExplode() {
    if (!AcceptHit()) return false;
    if (!canFall) return true;
    canFall = false;  // the open jar stays where it is from now on
    ObstaclePictures::Show(*sprite, kOpen);
    ParticleLibrary::getInstance().explodeHoneyJar(EffectPosition());
    Pulse();
    return false;
}

// Grows the jar to 1.3 and back to 1 in a quarter of a second. The draw order is raised by 2
// meanwhile, for example from 5 to 7, so the swollen jar covers its neighbours; the last step
// restores the value read at the start.
void HoneyItem::Pulse() {
    engine::Sprite* node = sprite.get();
    const int order = node->getLocalZOrder();
    node->setLocalZOrder(order + kPulseDrawOrderRaise);
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, kPulseScale),
                                             engine::ScaleTo::create(0.15f, 1.f),
                                             engine::CallFunc::create([node, order] { node->setLocalZOrder(order); })));
}

// Clearing the flag first makes the jar count as open, so a closed one also goes in a single
// blaster hit.
bool HoneyItem::ExplodeByBlasterItem() {
    canFall = false;
    return SpriteObstacleItem::ExplodeByBlasterItem();
}

void HoneyItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeHoney(EffectPosition()); }
