/*
 * Adds an outline to Text: measure grows the text's size by the outline width on each side, and
 * draw takes the same amount off again to place the fill. The two have to stay in step. The
 * outline is eight copies of the text emitted before the fill, so the fill ends up on top.
 */
#include "engine/ui/BitmapText.h"

#include "engine/core/DrawContext.h"

namespace engine {

namespace {

// Eight directions around the fill: enough to read as a solid outline at
// the widths the number fonts use.
constexpr Vec2 kOutlineDirections[] = {{1, 0},
                                       {-1, 0},
                                       {0, 1},
                                       {0, -1},
                                       {0.7071f, 0.7071f},
                                       {-0.7071f, 0.7071f},
                                       {0.7071f, -0.7071f},
                                       {-0.7071f, -0.7071f}};

}  // namespace

Ptr<BitmapText> BitmapText::create(const std::string& text, const std::string& fntName) {
    Ptr<BitmapText> t = make<BitmapText>();
    if (!fntName.empty()) t->setFntFile(fntName);
    t->setString(text);
    return t;
}

void BitmapText::setFntFile(const std::string& fntName) {
    fntName_ = fntName;
    style_ = BitmapFont::style(fntName);
    // The fill is drawn with the text colour, so a later setTextColor changes the fill but not the
    // outline.
    setTextColor(style_.color);
    setFontSize(style_.size);
    setFontName(style_.font);  // last: resolves the font and measures once more
}

Size BitmapText::measure() const {
    const Size inner = Text::measure();
    const float pad = 2 * style_.outlineWidth;
    return {inner.width + pad, inner.height + pad};
}

void BitmapText::draw(DrawContext& ctx) const {
    if (getString().empty()) return;
    const float w = style_.outlineWidth;
    const Size size = getContentSize();
    // With outline width 2, a 40x20 text measures 44x24; the fill box is then 40x20 at (2, 2), and
    // the sideways copies start at x 0 and x 4.
    const Rect box{{w, w}, {size.width - 2 * w, size.height - 2 * w}};
    if (w > 0)
        for (Vec2 d : kOutlineDirections)
            emitText(ctx, Rect{{box.origin.x + d.x * w, box.origin.y + d.y * w}, box.size}, style_.outlineColor);
    emitText(ctx, box, getTextColor());
}

Ptr<Node> BitmapText::clone() const {
    Ptr<BitmapText> copy = make<BitmapText>();
    copy->fntName_ = fntName_;
    // Assigned directly, without setFntFile, so the cache is not consulted and the copy keeps this
    // object's style even after clearCache.
    copy->style_ = style_;
    copyTextPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
