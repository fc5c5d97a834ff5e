/*
 * Turns a node tree into a flat list of draw commands. The recursion hands each child its parent's
 * world transform and displayed look, and passes the one list to each visible node's draw(), so
 * the order of calls becomes the order of painting. Nodes can build their commands from the
 * context through quad().
 */
#include "engine/core/DrawContext.h"

#include "engine/core/Node.h"

namespace engine {

namespace {

// Rounds down, and 255 is neutral: 128 with 255 stays 128, 128 with 128 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); }

// Looks passed down the walk: what the parent displays and whether it cascades.
struct Inherited {
    uint8_t opacity = 255;
    Color3 color{};
    bool cascadeOpacity = false;
    bool cascadeColor = false;
};

void walk(const Node& node, const Affine& parentWorld, const Inherited& in, DrawList& out) {
    if (!node.isVisible()) return;
    const Affine world = parentWorld * node.nodeToParentTransform();
    const uint8_t opacity = in.cascadeOpacity ? multiply(node.getOpacity(), in.opacity) : node.getOpacity();
    Color3 color = node.getColor();
    if (in.cascadeColor)
        color = {multiply(color.r, in.color.r), multiply(color.g, in.color.g), multiply(color.b, in.color.b)};
    const Inherited mine{opacity, color, node.isCascadeOpacityEnabled(), node.isCascadeColorEnabled()};

    // Copy: a draw() override must not be able to invalidate the order mid-walk.
    const std::vector<Node*> order = node.drawOrder();
    size_t i = 0;
    // Relies on drawOrder() listing negative z first; i carries over, so the later loop resumes at
    // the first child not yet drawn.
    for (; i < order.size() && order[i]->getLocalZOrder() < 0; ++i) walk(*order[i], world, mine, out);
    DrawContext ctx{out, world, color, opacity};
    node.draw(ctx);
    for (; i < order.size(); ++i) walk(*order[i], world, mine, out);
}

}  // namespace

DrawCommand DrawContext::quad(DrawCommand::Kind kind, Rect local) const {
    DrawCommand cmd;
    cmd.kind = kind;
    cmd.corners[0] = world.apply({local.minX(), local.minY()});
    cmd.corners[1] = world.apply({local.maxX(), local.minY()});
    cmd.corners[2] = world.apply({local.maxX(), local.maxY()});
    cmd.corners[3] = world.apply({local.minX(), local.maxY()});
    cmd.color = Color4{color.r, color.g, color.b, opacity};
    return cmd;
}

// Inherited{} has both cascades off, so the root shows its own opacity and colour unscaled.
void collectDrawCommands(const Node& root, const Affine& parent, DrawList& out) {
    walk(root, parent, Inherited{}, out);
}

}  // namespace engine
