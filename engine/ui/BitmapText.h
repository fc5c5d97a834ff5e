#pragma once
// A number or short label in one of the game's ".fnt" styles (BitmapFont):
// a Text whose font, size and colour come from the style, drawn with the
// style's outline (the text repeated around the fill in the outline colour).
// The content size includes the outline on every side.
#include <string>

#include "engine/ui/BitmapFont.h"
#include "engine/ui/Text.h"

namespace engine {

class BitmapText : public Text {
public:
    static Ptr<BitmapText> create(const std::string& text = "", const std::string& fntName = "");

    // Takes font, size, colour and outline from the style (the text stays).
    void setFntFile(const std::string& fntName);
    const std::string& getFntFile() const { return fntName_; }
    const BitmapFontStyle& getStyle() const { return style_; }

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;

protected:
    Size measure() const override;

private:
    std::string fntName_;
    BitmapFontStyle style_;
};

}  // namespace engine
