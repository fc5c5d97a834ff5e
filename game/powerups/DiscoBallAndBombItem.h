#pragma once
// A disco ball fused with a bomb: the disco-and-rocket with bombs, which go
// off 0.2 s apart instead of 0.3 s.
#include "game/powerups/DiscoBallAndRocketItem.h"

class DiscoBallAndBombItem : public DiscoBallAndRocketItem {
public:
    static constexpr int kFixedScore = 1500;

    DiscoBallAndBombItem();
    ~DiscoBallAndBombItem() override;

    ItemType GetItemType() override { return ItemType::DiscoBallAndBomb; }
    engine::Ptr<SpecialItem> CreateSpecialItem(Grid* grid, Cell* cell) override;

protected:
    int FixedScore() const override { return kFixedScore; }
    float LaunchInterval() const override { return 0.2f; }
    const char* PartnerPicture() const override;
};
