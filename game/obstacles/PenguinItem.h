#pragma once
// The frozen penguin: four hits crack its ice and free it; a freed penguin
// flies to the goal panel when the level collects penguins. It falls.
#include "game/board/ILayeredItem.h"
#include "game/obstacles/ObstacleItem.h"
#include "game/obstacles/ObstacleModel.h"

class PenguinItem : public SpriteObstacleItem, public ILayeredItem {
public:
    static constexpr int kFreedStage = 5;
    static constexpr int kIceStages = 4;  // pictures: frozen, then cracked 1..3
    static constexpr const char* kFreedFile = "play/cellPenguin.csb";
    static constexpr float kFreedTimelineSpeed = 0.25f;

    PenguinItem();

    void SetupItem();
    int get_Stage() const { return stage; }

    // True on the hit that frees it (stage 5).
    bool TryExplode() override;
    // One more hit frees it.
    void RemoveAllLayers() override { stage = kFreedStage - 1; }
    // Shows the freed penguin, which is what flies.
    int GetCollectItem() override;
    int LayersLeft() const override { return stage < kFreedStage ? kFreedStage - stage : 0; }

    ObstacleModel freed;  // the sprite's first child, hidden until freed

private:
    void ShowStage();

    int stage = 1;
};
