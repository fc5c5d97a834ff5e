/*
 * Keeps a label's string, font and box consistent and turns them into a draw command. A changed
 * string or font name resolves the font file again and then lays out; a changed size or area only
 * lays out. Drawing reads the stored results and resolves or measures nothing.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/FontResolver.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

// Scales one 0 to 255 channel by another, rounding down: 255 leaves the other value as it is, 128
// by 128 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); }

}  // namespace

Text::Text() {
    resolveFont();
    relayout();
}

Ptr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Ptr<Text> t = make<Text>();
    t->fontName_ = fontName;
    t->fontSize_ = fontSize;
    t->setString(text);
    return t;
}

void Text::setString(const std::string& text) {
    text_ = text;
    resolveFont();
    relayout();
}

void Text::setFontName(const std::string& name) {
    fontName_ = name;
    resolveFont();
    relayout();
}

void Text::setFontSize(float size) {
    // A broken size in a layout must not make the text vanish or explode.
    fontSize_ = std::isfinite(size) && size > 0 ? size : kDefaultFontSize;
    relayout();
}

void Text::setTextAreaSize(Size area) {
    area_ = area;
    relayout();
}

void Text::resolveFont() { resolvedFont_ = FontResolver::resolve(fontName_, text_); }

Size Text::measure() const { return TextMetrics::current().measure(text_, resolvedFont_, fontSize_); }

// Both sides of the area must be above zero to fix the box, so 200 x 0 still uses the measured
// size. The call names Node because this class's own setContentSize stores an area and comes back
// here, which would never end.
void Text::relayout() {
    const bool fixed = area_.width > 0 && area_.height > 0;
    Node::setContentSize(fixed ? area_ : measure());
}

// The size is scaled by the length of the world matrix's (c, d) column: with c = 0 and d = 2, size
// 20 becomes 40.
DrawCommand Text::textCommand(const DrawContext& ctx, Rect box, const std::string& text, const std::string& fontPath,
                              float fontSize, TextHAlign align, Color4 color) {
    DrawCommand cmd = ctx.quad(DrawCommand::Kind::Text, box);
    cmd.text = text;
    cmd.font = fontPath;
    // The renderer scales by the viewport only; a scaled label must draw bigger.
    cmd.fontSize = fontSize * std::hypot(ctx.world.c, ctx.world.d);
    cmd.hAlign = static_cast<int>(align);
    cmd.color = {multiply(color.r, ctx.color.r), multiply(color.g, ctx.color.g), multiply(color.b, ctx.color.b),
                 multiply(color.a, ctx.opacity)};
    return cmd;
}

void Text::emitText(DrawContext& ctx, Rect box, Color4 color) const {
    ctx.list.commands.push_back(textCommand(ctx, box, text_, resolvedFont_, fontSize_, hAlign_, color));
}

void Text::draw(DrawContext& ctx) const {
    if (text_.empty()) return;
    emitText(ctx, Rect{{0, 0}, getContentSize()}, textColor_);
}

void Text::copyTextPropertiesTo(Text& other) const {
    copyWidgetPropertiesTo(other);
    other.text_ = text_;
    other.fontName_ = fontName_;
    other.resolvedFont_ = resolvedFont_;
    other.fontSize_ = fontSize_;
    other.textColor_ = textColor_;
    other.hAlign_ = hAlign_;
    other.area_ = area_;
}

Ptr<Node> Text::clone() const {
    Ptr<Text> copy = make<Text>();
    copyTextPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
