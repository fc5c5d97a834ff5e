#pragma once
// A UTF-8 text in a TrueType font. The content size follows the text (as
// measured by the installed TextMetrics, an estimate when headless) unless
// a fixed text area is set; setting the content size sets that area. The
// font name is resolved once per change (FontResolver), so a Chinese text
// in the default font is drawn with the CJK font.
#include <string>

#include "engine/core/DrawContext.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class TextHAlign { Left = -1, Center = 0, Right = 1 };

class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 20.f;

    Text();
    static Ptr<Text> create(const std::string& text = "", const std::string& fontName = "",
                            float fontSize = kDefaultFontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    // The font file the text is drawn with (empty: the renderer's default).
    const std::string& getResolvedFont() const { return resolvedFont_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // Multiplied with the node's displayed colour and opacity.
    void setTextColor(Color4 color) { textColor_ = color; }
    Color4 getTextColor() const { return textColor_; }
    void setTextHorizontalAlignment(TextHAlign align) { hAlign_ = align; }
    TextHAlign getTextHorizontalAlignment() const { return hAlign_; }
    // A fixed box for the text; zero goes back to the measured size.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return area_; }
    void setContentSize(Size s) override { setTextAreaSize(s); }

    void draw(DrawContext& ctx) const override;
    Ptr<Node> clone() const override;

    // A Text command for `text` laid out in `box` (node space of ctx), its
    // colour multiplied with the displayed colour and opacity.
    static DrawCommand textCommand(const DrawContext& ctx, Rect box, const std::string& text,
                                   const std::string& fontPath, float fontSize, TextHAlign align, Color4 color);

protected:
    // The measured size of the text, before any fixed area.
    virtual Size measure() const;
    // One Text command laid out in `box` (node space).
    void emitText(DrawContext& ctx, Rect box, Color4 color) const;
    void copyTextPropertiesTo(Text& other) const;
    void relayout();

private:
    void resolveFont();

    std::string text_;
    std::string fontName_;
    std::string resolvedFont_;
    float fontSize_ = kDefaultFontSize;
    Color4 textColor_{255, 255, 255, 255};
    TextHAlign hAlign_ = TextHAlign::Center;
    Size area_{};
};

}  // namespace engine
