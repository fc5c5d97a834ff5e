/*
 * Holds one item in a cage and gives it back when the cage breaks. Setting the content shrinks its
 * node and remembers the old scale; ExtractSubItem restores that scale and stamps the frame of
 * release. A blaster hit breaks the cage first and then goes on to the content in the same call.
 */
#include "game/obstacles/FrameItem.h"

#include "game/board/Cell.h"
#include "game/board/Ext.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr const char* kCage = "image/play/wire.png";

constexpr ObstacleRow kRow{.name = "FrameItem",
                           .kind = ItemType::Frame,
                           .answers = {.fall = No, .tap = No, .bubble = No, .neighbour = Yes, .shadowDrop = Yes}};
}  // namespace

PLIMBO_KIND(Frame) {
    static const ItemKind kind{.type = ItemType::Frame,
                               .name = "Frame",
                               .built = true,
                               .codes = {{"FR", 46}},
                               .editorIds = {46},
                               .goals = {{"framegoal", 56}},
                               .goalIcon = kCage,
                               .pictures = {kCage},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<FrameItem>,
                               .setup = ObstacleFactory::Setup<FrameItem>};
    return kind;
}

FrameItem::FrameItem() : SpriteObstacleItem(kRow) {}

// A repeated call returns at once, so the node never gets a second cage picture.
void FrameItem::SetupItem() {
    if (cageSprite) return;
    cageSprite = engine::Sprite::create();
    ObstaclePictures::Show(*cageSprite, kCage);
    sprite->addChild(cageSprite, kCageDrawOrder);
}

// A content scale of 0.8 is remembered and the node set to 0.72. Only the X scale is read and it
// is applied to both axes, so the content should be scaled evenly.
void FrameItem::set_InnerItem(Item* item) {
    inner = item;
    if (!inner) return;
    if (engine::Node* node = inner->GetDisplayNode()) {
        innerScale = node->getScaleX();
        node->setScale(innerScale * kInnerScale);
    }
}

Item* FrameItem::ExtractSubItem() {
    if (!inner) return nullptr;
    if (engine::Node* node = inner->GetDisplayNode()) node->setScale(innerScale);
    inner->releasedFrame = Ext_getCurrentFrame();
    return inner.get();
}

// The cell and the content are read before the base call, because breaking the cage may change
// both; keep holds the cage alive until the method returns.
bool FrameItem::ExplodeByBlasterItem() {
    Cell* cell = get_CurrentCell();
    engine::Ptr<Item> content = inner;
    engine::Ptr<Item> keep(this);
    if (!SpriteObstacleItem::ExplodeByBlasterItem()) return false;
    // The cage did break, so the answer is true even with nothing left inside to hit.
    if (!content || !cell || content->get_Removed()) return true;
    if (content->get_CurrentCell() != cell) content->set_CurrentCell(cell);
    // The content goes as part of the cage's pass, not as a hit of its own.
    content->raisesScore = false;
    content->ExplodeByBlasterItem();
    content->raisesScore = true;
    return true;
}

void FrameItem::PlayOnExplodeStartedAnimation() { ParticleLibrary::getInstance().explodeFrame(EffectPosition()); }
