#pragma once
// The watermelon: three hits; each of the first two takes off a slice,
// outermost first, the third bursts it. It falls.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/obstacles/LayeredObstacleItem.h"

class WatermelonItem : public LayeredObstacleItem<NodeBasedItem> {
public:
    static constexpr int kLayers = 3;

    WatermelonItem();

    void SetupItem();
    void PlayOnExplodeStartedAnimation() override;

    std::array<engine::Ptr<engine::Sprite>, kLayers> slices;  // outermost first

protected:
    void OnLayerLost(int layersLeft) override;
};
