#pragma once
// Styles behind the ".fnt" names the game uses for numbers. The file under
// that name is our own small JSON (see docs/assets.md, "Bitmap fonts"):
// a TrueType font, a size, a fill colour and an optional outline, drawn
// through the ordinary text path. A missing or broken file gives the
// fallback style (DejaVu Sans, white, no outline), logged once per name.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

struct BitmapFontStyle {
    std::string font;  // TrueType font name; empty = the default Latin font
    float size = 32.f;
    Color4 color{255, 255, 255, 255};
    Color4 outlineColor{0, 0, 0, 255};
    float outlineWidth = 0.f;  // design units; 0 = no outline
};

class BitmapFont {
public:
    // The style of a ".fnt" name (through the search paths), loaded once.
    static BitmapFontStyle style(const std::string& fntName);
    // Parses the JSON of a style; on failure answers false with a message.
    static bool parse(std::string_view json, BitmapFontStyle& out, std::string& error);
    // Forget loaded styles (tests, asset reloads).
    static void clearCache();

private:
    static std::unordered_map<std::string, BitmapFontStyle>& cache();
};

}  // namespace engine
