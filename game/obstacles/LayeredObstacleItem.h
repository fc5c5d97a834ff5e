#pragma once
// Obstacles that need a fixed number of hits and change their look after
// each (crates, light bulb, watermelon, tower, barrel). One hit per frame,
// however many cubes of a blast touch it: the once-per-frame guard refuses
// the others. The last layer's hit destroys the item; the layers before it
// are lost with the kind's own transformation. A blaster first strips it to
// its last layer, so it goes in one pass.
#include "game/board/ILayeredItem.h"
#include "game/obstacles/ObstacleItem.h"

template <class Base>
class LayeredObstacleItem : public ObstacleItem<Base>, public ILayeredItem {
public:
    LayeredObstacleItem(const ObstacleRow& row, int layers);

    bool TryExplode() override;
    void RemoveAllLayers() override { layers = 1; }
    int LayersLeft() const override { return layers; }

    // Setup from the editor id; at least 1.
    void set_Layers(int count);

protected:
    // After a hit that left `layersLeft` (1 or more) layers.
    virtual void OnLayerLost(int layersLeft) = 0;

    int layers;
};

extern template class LayeredObstacleItem<SpriteBasedItem>;
extern template class LayeredObstacleItem<NodeBasedItem>;
