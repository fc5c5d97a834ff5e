#pragma once
// Two disco balls fused: every cell within 8 columns and 8 rows (on our
// boards of at most 9 by 9, the whole board) is cleared in rings spreading
// from its cell, 0.11 s apart, after the 3.167 s double-disco effect.
// Power-ups in a ring are swallowed without firing and score nothing. The
// sequence runs as one action sequence on the combo's own sprite; all
// falling waits from the first ring until the end.
//
// The cells of a ring are kept in walk order (column by column, bottom to
// top), never by address, so replays clear them in the same order.
#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/powerups/ComboItem.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"

class Grid;

class DoubleDiscoBallItem : public ComboItem<SpecialItem> {
public:
    static constexpr int kFixedScore = 8000;
    static constexpr SoundManager::SoundEffect kFireSound = SoundManager::DoubleDisco;
    static constexpr int kReach = 8;
    static constexpr float kEffectSeconds = 3.167f;
    static constexpr float kRingSeconds = 0.11f;
    static constexpr float kRemoveSeconds = 0.5f;
    static constexpr int kSequenceTag = 7505;
    static constexpr int kRingCount = 10;

    using Rings = std::map<int, std::vector<Cell*>>;

    DoubleDiscoBallItem();
    ~DoubleDiscoBallItem() override;

    ItemType GetItemType() override { return ItemType::DoubleDiscoBall; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    void ExplodeCells() override;

    // Two plain disco balls.
    void SetupItem();

    // The ring (1..10) of an offset by its squared distance; 0 for the
    // centre and for offsets beyond the reach.
    static int RingOf(int dx, int dy);
    // The board cells around the centre by ring; rings without a cell on
    // the board are left out, and the centre is in none.
    static Rings GetCircles(Grid* grid, Cell* centre);

    const Rings& get_Rings() const { return rings; }
    int get_ScoreTally() const { return scoreTally; }
    bool get_HoldsFalls() const { return holdsFalls; }

protected:
    int FixedScore() const override { return kFixedScore; }

private:
    void ExplodeRing(const std::vector<Cell*>& cells);
    void End();
    void LowerFallBlocker();

    engine::Vec2 burstPosition;
    Grid* grid = nullptr;
    Rings rings;
    int scoreTally = 0;
    bool holdsFalls = false;
    engine::Ptr<engine::Sprite> secondBall;
};
