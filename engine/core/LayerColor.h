#pragma once
// A solid rectangle of one colour (alpha is the node's opacity), the size of
// the window unless given; popups use one as their dimming mask.
#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    LayerColor() = default;
    static Ptr<LayerColor> create(Color4 color);
    static Ptr<LayerColor> create(Color4 color, float width, float height);

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;
};

}  // namespace engine
