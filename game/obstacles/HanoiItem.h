#pragma once
// The tower: four hits, each knocking off one ring with its own break
// animation; it neither falls nor can be tapped.
#include "game/obstacles/LayeredObstacleItem.h"
#include "game/obstacles/ObstacleModel.h"

class HanoiItem : public LayeredObstacleItem<NodeBasedItem> {
public:
    static constexpr int kLayers = 4;
    static constexpr const char* kModelFile = "play/cellHanoi.csb";

    HanoiItem();

    void SetupItem();
    void PlayOnExplodeStartedAnimation() override;

    ObstacleModel model;

protected:
    void OnLayerLost(int layersLeft) override;
};
