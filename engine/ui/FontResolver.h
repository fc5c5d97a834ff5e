#pragma once
// Which font file a text is drawn with. Layouts and code name fonts like
// "fonts/DejaVuSans.ttf"; the name goes through the FileUtils search paths,
// then the system font folders, and a font found nowhere falls back to the
// default Latin font (logged once). A text with Chinese characters in a
// Latin-only font switches to the CJK font, so it is never drawn as boxes.
#include <string>
#include <string_view>

namespace engine {

class FontResolver {
public:
    // Full paths; empty when not installed (the renderer then uses its own default).
    static std::string defaultLatinFont();
    static std::string defaultCjkFont();
    // The font file path to draw `text` with when its font is named `name`.
    static std::string resolve(const std::string& name, std::string_view text);

private:
    static std::string findFont(const std::string& name);
    static bool isLatinOnly(const std::string& path);
};

}  // namespace engine
