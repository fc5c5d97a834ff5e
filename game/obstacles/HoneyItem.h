#pragma once
// The honey jar: falls until its first hit, which opens it and fixes it in
// its cell; the second hit destroys it.
#include "game/board/ILayeredItem.h"
#include "game/obstacles/ObstacleItem.h"

class HoneyItem : public SpriteObstacleItem, public ILayeredItem {
public:
    static constexpr int kPulseDrawOrderRaise = 2;
    static constexpr float kPulseScale = 1.3f;

    HoneyItem();

    void SetupItem();
    bool get_CanFall() const { return canFall; }

    bool CanFall() override { return canFall; }
    bool TryExplode() override;
    bool ExplodeByBlasterItem() override;
    void PlayOnExplodeStartedAnimation() override;
    int LayersLeft() const override { return canFall ? 2 : 1; }

private:
    void Pulse();

    bool canFall = true;
};
