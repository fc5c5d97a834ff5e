#pragma once
// Two rockets fused: the whole row and the whole column of its cell. Four
// halves (left, right, down, up, built like a rocket's) fly out together
// 0.4 s after the firing; each runs the explosions of its own direction,
// one cell every 0.055 s. The sequence runs as one action sequence on the
// combo's own sprite, and all falling waits until it ends (the line cells
// need no hold of their own).
#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/powerups/ComboItem.h"
#include "game/powerups/RocketHalf.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"

class Grid;

class DoubleRocketItem : public ComboItem<SpecialItem> {
public:
    static constexpr int kFixedScore = 500;
    static constexpr SoundManager::SoundEffect kFireSound = SoundManager::DoubleRocket;
    static constexpr float kWaitSeconds = 0.4f;
    static constexpr float kRemoveSeconds = 1.f;
    static constexpr int kSequenceTag = 7502;
    static constexpr const char* kRemoveKey = "doubleRocketRemove";

    // The halves by direction.
    enum Half { Left, Right, Down, Up, HalfCount };

    DoubleRocketItem();
    ~DoubleRocketItem() override;

    ItemType GetItemType() override { return ItemType::DoubleRocket; }
    bool ShouldRejectFallInside() override { return false; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    void OnExplodeSelf() override;
    void ExplodeCells() override;

    // Two rockets crossed, and the four halves, hidden.
    void SetupItem();
    // Explodes one cell for a half and adds its score (the rocket rule);
    // nothing off the board.
    void ExplodeLater(Grid* grid, int column, int row);
    // Releases the group, raises the tally, lets falls go; the sprite goes
    // a second later when it is still shown.
    void AllowFalls();
    // Seconds from the firing to the end, for a combo fired at (column, row).
    static float Duration(int column, int row);

    RocketHalf& get_Half(Half half) { return halves[half]; }
    int get_ScoreTally() const { return scoreTally; }
    bool get_HoldsFalls() const { return holdsFalls; }

protected:
    int FixedScore() const override { return kFixedScore; }

private:
    void Launch();
    // Cells a half flies over, in hundreds of points.
    int FlightCells(Half half) const;
    void LowerFallBlocker();

    std::array<RocketHalf, HalfCount> halves;
    engine::Ptr<engine::Sprite> crossMark;
    Grid* grid = nullptr;
    int width = 0;
    int height = 0;
    int column = 0;
    int row = 0;
    int scoreTally = 0;
    // The waiting-fall blocker of the firing is raised: lowered once, by
    // AllowFalls or by an early removal.
    bool holdsFalls = false;
};
