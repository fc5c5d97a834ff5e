#pragma once
// The wooden crate: 1 to 4 layers, hit by a match of any colour next to it,
// one layer per blast; it neither falls nor can be tapped.
#include "game/obstacles/LayeredObstacleItem.h"

class CrateItem : public LayeredObstacleItem<SpriteBasedItem> {
public:
    static constexpr int kMaxLayers = 4;

    CrateItem();

    // Layers 1..4 (from editor ids 65..68).
    void SetupItem(int layerCount);
    void PlayOnExplodeStartedAnimation() override;

protected:
    CrateItem(const ObstacleRow& row, int maxLayers);
    void OnLayerLost(int layersLeft) override;
    // The picture of the current layer count.
    virtual void ShowLayers();
    virtual void PlayLayerEffect();

private:
    int maxLayers;
};
