#pragma once
// What a node gets when it is asked to draw itself, and the walk that asks.
// The walk is the painter's order: children with z < 0, then the node's own
// content, then the other children; invisible subtrees are skipped. It only
// describes (fills a DrawList), so any subtree can be drawn offscreen too.
#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;

struct DrawContext {
    DrawList& list;
    Affine world;     // node space -> design space
    Color3 color;     // displayed colour
    uint8_t opacity;  // displayed opacity

    // A command with the quad of `local` (node space) in design space,
    // carrying the displayed colour and opacity.
    DrawCommand quad(DrawCommand::Kind kind, Rect local) const;
};

// Appends the commands of `root` and its visible subtree; `parent` maps
// root's parent space to design space (identity for a scene).
void collectDrawCommands(const Node& root, const Affine& parent, DrawList& out);

}  // namespace engine
