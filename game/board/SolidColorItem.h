#pragma once
// The coloured cube, the item the player taps most. Its picture and glow
// come from the image catalogue; its kind follows its colour (12 + colour),
// so painting a cube changes what it counts as.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/board/ICanBePaint.h"
#include "game/board/SpriteBasedItem.h"

class SolidColorItem : public SpriteBasedItem, public ICanBePaint {
public:
    SolidColorItem();
    ~SolidColorItem() override;

    void OnBeforeRemove() override;
    bool CanBeCapturedByJelly() override { return true; }
    bool CanBeCollectedToBlasters() override { return true; }
    bool CanBeCollectedWithAnimation() override { return true; }
    bool CanBeMatchable() override { return true; }
    MatchType GetMatchType() override { return colour; }
    ItemType GetItemType() override { return kind; }
    bool CanShuffle() override { return true; }
    bool CanBeReplacedByPreLevelBooster() override { return true; }
    bool CanBePaint() override { return true; }
    bool CanShadowDrop() override { return true; }
    int GetScore() override { return 10; }
    void RemoveSelf() override;
    int GetCollectItem() override;
    bool CanShowMatchHint() override { return false; }
    bool CanShowCurrentlyUnderTap() override { return true; }
    void PlayOnExplodeStartedAnimation() override;

    // Kind 12..17: picture, colour and the bounce on landing.
    void SetupItem(ItemType kind);
    void ResetAfterPool();
    void Paint(MatchType colour) override;
    // Flies into the cell where a new power-up was born, then goes.
    void MoveToSpecialItem(Cell* target);

    static constexpr int kMergeDrawOrderRaise = 1600;

    MatchType colour = MatchType::None;
    ItemType kind = ItemType::None;
    engine::Ptr<engine::Sprite> highlightSprite;

private:
    void ShowCubePicture();
};
