/*
 * Carries a coloured cube from setup to removal. SetupItem clears leftover state, then gives the
 * cube its kind, colour, picture and landing bounce; Paint swaps kind and colour together;
 * MoveToSpecialItem flies it into a merge and removes it. The glow is a second node beside the
 * sprite, hidden until the merge, so removal and the flight must handle both.
 */
#include "game/board/SolidColorItem.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "game/board/BoardLevel.h"
#include "game/board/BounceOnFall.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/FallManager.h"
#include "game/board/ImageLibrary.h"

SolidColorItem::SolidColorItem() : highlightSprite(engine::Sprite::create()) {
    ImageLibrary::CopySprite(highlightSprite.get(), ImageLibrary::getInstance().boxGlowSprite.get());
    highlightSprite->setVisible(false);
}

SolidColorItem::~SolidColorItem() = default;

void SolidColorItem::OnBeforeRemove() {
    SpriteBasedItem::OnBeforeRemove();  // destroys the fall animation first, which points at the listener
    fallListener.reset();
}

void SolidColorItem::RemoveSelf() {
    SpriteBasedItem::RemoveSelf();
    sprite->removeFromParent();
    highlightSprite->removeFromParent();
}

// The base call's result is dropped; a cube answers CollectImageArc.
int SolidColorItem::GetCollectItem() {
    SpriteBasedItem::GetCollectItem();
    return CollectImageArc;
}

// Passes the current kind, which Paint may have changed since setup. Without a level nothing
// plays.
void SolidColorItem::PlayOnExplodeStartedAnimation() {
    if (level) level->explodeSolid(kind, sprite->getPosition());
}

// The reset runs before the check, so a refused kind still leaves the glow hidden and the colour
// None.
void SolidColorItem::SetupItem(ItemType kind_) {
    ResetAfterPool();
    if (!IsSolidColorItemType(kind_)) {
        engine::logLine("SolidColorItem::SetupItem: kind " + std::to_string(ItemTypeIndex(kind_)) + " is not a cube");
        return;
    }
    kind = kind_;
    colour = ItemTypeAsMatchType(kind_);
    ShowCubePicture();
    fallListener = std::make_unique<BounceOnFall>(sprite);
}

void SolidColorItem::ResetAfterPool() {
    StopOtherAnimations();
    highlightSprite->setVisible(false);
    colour = MatchType::None;
}

void SolidColorItem::Paint(MatchType colour_) {
    if (!IsCubeColor(colour_)) return;
    // Both fields change before ShowCubePicture, which picks the picture from colour. Painting to
    // colour 2 makes the kind 14.
    kind = MatchTypeAsItemType(colour_);
    colour = colour_;
    ShowCubePicture();
}

void SolidColorItem::ShowCubePicture() {
    ImageLibrary::CopySprite(sprite.get(), ImageLibrary::getInstance().GetSolidColorSprite(MatchTypeIndex(colour)));
}

void SolidColorItem::MoveToSpecialItem(Cell* target) {
    // The callback holds this reference too, so the cube lives until the flight ends even if the
    // board lets go of it.
    engine::Ptr<SolidColorItem> keep(this);
    StopOtherAnimations();
    sprite->setLocalZOrder(sprite->getLocalZOrder() + kMergeDrawOrderRaise);
    highlightSprite->setLocalZOrder(highlightSprite->getLocalZOrder() + kMergeDrawOrderRaise);
    highlightSprite->setPosition(sprite->getPosition());
    highlightSprite->setVisible(true);
    // Raised now, not when the move starts: the fall manager runs before the
    // actions next frame and must not refill the emptied cells meanwhile.
    FallManager::getInstance().IncreaseMechanicAnimation();
    FallManager::getInstance().IncreaseWaitingFallBlocker();
    // Without a target the cube moves to where it already is, so the callback still runs after 0.3
    // s and lowers both counts.
    const engine::Vec2 destination = target ? target->GetFrozenPosition() : sprite->getPosition();
    sprite->runAction(engine::Sequence::create(
        engine::EaseAction::create(engine::Ease::BackIn, engine::MoveTo::create(0.3f, destination)),
        engine::CallFunc::create([keep] {
            if (CollectorItemsController::getInstance().CanBeCollected(keep->colour)) {
                keep->StartCollectToItem(keep->get_CurrentCell(), true);
            }
            FallManager::getInstance().DecreaseMechanicAnimation();
            FallManager::getInstance().DecreaseWaitingFallBlocker();
            keep->RemoveSelf();
        })));
    highlightSprite->runAction(
        engine::EaseAction::create(engine::Ease::BackIn, engine::MoveTo::create(0.3f, destination)));
}
