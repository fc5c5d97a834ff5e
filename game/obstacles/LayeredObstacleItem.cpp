/*
 * Counts hits down to a last layer; TryExplode's result tells the caller when the item itself must
 * go.
 */
#include "game/obstacles/LayeredObstacleItem.h"

#include <algorithm>

template <class Base>
LayeredObstacleItem<Base>::LayeredObstacleItem(const ObstacleRow& row, int layers_)
    : ObstacleItem<Base>(row), layers(std::max(1, layers_)) {}

template <class Base>
bool LayeredObstacleItem<Base>::TryExplode() {
    // Checked first, so a refused hit costs no layer.
    if (!this->AcceptHit()) return false;
    if (layers <= 1) return true;
    // Lowered before the hook runs: with 3 layers, OnLayerLost receives 2.
    --layers;
    OnLayerLost(layers);
    return false;
}

template <class Base>
void LayeredObstacleItem<Base>::set_Layers(int count) {
    layers = std::max(1, count);
}

// The header declares these instantiations extern, so another Base needs its own line here to
// link.
template class LayeredObstacleItem<SpriteBasedItem>;
template class LayeredObstacleItem<NodeBasedItem>;
