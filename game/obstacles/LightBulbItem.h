#pragma once
// The light bulb: two hits; the first lights it (the dark bulb fades out and
// the lit bulb shows), the second breaks it. It falls.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/obstacles/LayeredObstacleItem.h"

class LightBulbItem : public LayeredObstacleItem<SpriteBasedItem> {
public:
    static constexpr int kLayers = 2;

    LightBulbItem();

    void SetupItem();
    bool IsLit() const { return litSprite && litSprite->isVisible(); }
    void PlayOnExplodeStartedAnimation() override;

    engine::Ptr<engine::Sprite> litSprite;

protected:
    void OnLayerLost(int layersLeft) override;
};
