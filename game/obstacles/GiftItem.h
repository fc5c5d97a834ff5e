#pragma once
// The gift box: it does not fall. Its first hit turns it into a snow globe,
// which falls; the second hit breaks the globe.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/board/ILayeredItem.h"
#include "game/obstacles/ObstacleItem.h"
#include "game/obstacles/ObstacleModel.h"

class GiftItem : public NodeObstacleItem, public ILayeredItem {
public:
    static constexpr const char* kSnowFile = "play/cellGift.csb";

    GiftItem();

    void SetupItem();
    bool get_Transformed() const { return transformed; }
    int get_Landings() const { return landings; }

    bool CanFall() override { return canFall; }
    bool TryExplode() override;
    void OnFallEnded() override;
    bool ExplodeByBlasterItem() override;
    void PlayOnExplodeStartedAnimation() override;
    int LayersLeft() const override { return transformed ? 1 : 2; }

    engine::Ptr<engine::Sprite> boxSprite;
    ObstacleModel snow;  // the globe; hidden while a box

private:
    void TurnIntoSnowGlobe();

    bool transformed = false;
    bool canFall = false;
    int landings = 0;
};
