#pragma once
// The barrel: three hits, then it bursts and leaves a power-up in its cell,
// of a kind its item group draws by the group's barrel weights. A barrel
// whose cell has no item group leaves nothing. It falls.
#include "engine/core/Ref.h"
#include "game/board/GroupId.h"
#include "game/obstacles/LayeredObstacleItem.h"
#include "game/obstacles/ObstacleModel.h"

class BarrelItem : public LayeredObstacleItem<NodeBasedItem> {
public:
    static constexpr int kLayers = 3;
    static constexpr const char* kModelFile = "play/cellBarrel.csb";
    static constexpr float kReleaseStartScale = 0.2f;
    static constexpr float kReleaseGrowSeconds = 0.15f;

    BarrelItem();

    // The group of the level cell the barrel came from.
    void SetupItem(GroupId groupId);
    GroupId get_GroupId() const { return groupId; }

    // The power-up the barrel leaves, made once; none without a group.
    Item* ExtractSubItem() override;
    Item* GetSubItem() override { return released.get(); }
    void PlayOnExplodeStartedAnimation() override;

    ObstacleModel model;

protected:
    void OnLayerLost(int layersLeft) override;

private:
    GroupId groupId = NoGroupId;
    engine::Ptr<Item> released;
};
