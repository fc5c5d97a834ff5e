/*
 * The sized create builds on the plain one, and draw appends a single quad covering the content
 * rect to the context's command list.
 */
#include "engine/core/LayerColor.h"

#include "engine/core/DrawContext.h"

namespace engine {

Ptr<LayerColor> LayerColor::create(Color4 color) {
    Ptr<LayerColor> layer = make<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

Ptr<LayerColor> LayerColor::create(Color4 color, float width, float height) {
    Ptr<LayerColor> layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

void LayerColor::draw(DrawContext& ctx) const {
    ctx.list.commands.push_back(ctx.quad(DrawCommand::Kind::SolidQuad, Rect{{0, 0}, getContentSize()}));
}

Ptr<Node> LayerColor::clone() const {
    // Made as this class, not a plain Node, so the copy still draws.
    Ptr<LayerColor> copy = make<LayerColor>();
    copyPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
