#pragma once
// What the board asks of the play screen's goal panel. The play screen
// implements it; board code never names the scene type, so the board runs
// headless with any panel (or none).
#include "engine/core/Geometry.h"
#include "game/board/ItemType.h"

class IGoalPanel {
public:
    virtual ~IGoalPanel() = default;
    // Index 0..2 of the icon showing the kind; -1 when no icon shows it.
    virtual int getGoalIdx(ItemType itemType) const = 0;
    // Anchor point of icon i in the layout root's coordinates.
    virtual engine::Vec2 getGoalIconPos(int i) const = 0;
    // Displayed width of icon i in layout-root units (a width, not a scale).
    virtual float getGoalIconScale(int i) const = 0;
    // Icon bump and particles when something arrives.
    virtual void playGoalFx(int i) = 0;
    virtual void updateGoalCount(int i, int count) = 0;
};
