#pragma once
// What a frame draws, as plain data: the scene walk (core, no SDL) fills a
// DrawList; a render back end (SDL window or offscreen) turns it into
// pixels. Tests can inspect a DrawList without any back end.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

enum class BlendMode { Normal, Additive };

struct DrawCommand {
    enum class Kind {
        TexturedQuad,  // texturePath + src rect (pixels) mapped onto corners
        SolidQuad,     // colour only
        Placeholder,   // a missing picture: a visible box showing `text`
        Text,          // `text` in `font` at `fontSize`, laid out in `corners`
    };
    Kind kind = Kind::TexturedQuad;
    std::string texturePath;  // resolved file path (TexturedQuad)
    Rect src;                 // texture region in pixels, origin top-left
    bool srcRotated = false;  // region stored rotated 90 degrees clockwise in the sheet
    // Quad corners in design (screen) coordinates, origin bottom-left:
    // bottom-left, bottom-right, top-right, top-left.
    Vec2 corners[4];
    Color4 color;  // tint and opacity (a = opacity)
    BlendMode blend = BlendMode::Normal;
    std::string text;  // Placeholder name or Text content (UTF-8)
    std::string font;  // Text: font file path
    float fontSize = 0;
    int hAlign = 0;  // Text: -1 left, 0 centre, 1 right
};

struct DrawList {
    Color4 clearColor{0, 0, 0, 255};
    std::vector<DrawCommand> commands;
    void clear() { commands.clear(); }
};

}  // namespace engine
