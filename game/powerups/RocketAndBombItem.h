#pragma once
// A rocket fused with a bomb: three rows and three columns centred on its
// cell, swept by twelve carrier rockets (one each way along each line)
// after the 2 s mix effect. The sequence runs as one action sequence on the
// combo's own sprite.
//
// The carriers are real rockets that never enter a cell: they only carry
// the pictures and run their line's explosions, scored into this combo's
// tally, so a carrier holds no line or counter of its own. The three
// columns reject falls from the firing until the combo goes; removal lets
// go of whatever is still held (columns, the fused group's cells).
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/powerups/ComboItem.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"

class Grid;

class RocketAndBombItem : public ComboItem<SpecialItem> {
public:
    static constexpr int kFixedScore = 750;
    static constexpr SoundManager::SoundEffect kMixSound = SoundManager::RocketBomb;
    static constexpr SoundManager::SoundEffect kLaunchSound = SoundManager::Rocket;
    static constexpr float kMixSeconds = 2.033f;
    static constexpr float kFirstStepSeconds = 0.001f;
    static constexpr float kFlyOnPoints = 500.f;
    static constexpr float kFlyOnSeconds = 0.275f;
    static constexpr int kSequenceTag = 7501;
    static constexpr int kCarrierCount = 12;

    // One carrier: which line it sweeps (-1, 0, +1 from the combo's row or
    // column) and which way (+1 right or up, -1 left or down).
    struct Carrier {
        engine::Ptr<HorizontalRocketItem> rocket;
        bool horizontal = true;
        int line = 0;
        int sign = 1;
    };

    RocketAndBombItem();
    ~RocketAndBombItem() override;

    ItemType GetItemType() override { return ItemType::RocketAndBomb; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    void ExplodeCells() override;

    // The bomb with a rocket across it.
    void SetupItem();
    // Explodes one cell for a carrier and answers its score (the rockets'
    // leftover rule); nothing off the board.
    int Explode(Grid* grid, int column, int row);
    // Seconds from the firing to the end, for a combo fired at (column, row).
    static float Duration(int column, int row);

    const std::vector<Carrier>& get_Carriers() const { return carriers; }
    int get_ScoreTally() const { return scoreTally; }

protected:
    int FixedScore() const override { return kFixedScore; }

private:
    void CreateCarriers();
    engine::Ptr<HorizontalRocketItem> CreateCarrier(bool horizontal, engine::Vec2 at);
    void Launch();
    void SendOut(Carrier& carrier);
    void RestartTrails();
    void RemoveCarriers(bool horizontal, bool now);
    void ReleaseColumns();
    void End();

    Grid* grid = nullptr;
    int width = 0;
    int height = 0;
    int column = 0;
    int row = 0;
    engine::Vec2 position;
    int scoreTally = 0;
    std::vector<Carrier> carriers;
    std::vector<Cell*> heldColumns;
    engine::Ptr<engine::Sprite> rocketMark;
};
