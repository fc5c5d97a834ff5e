/*
 * Picks one of three pictures from the widget's enabled and highlighted state and draws it, then
 * adds the title over it. The title's font file is resolved whenever its text or font name changes
 * and stored, so draw does no font lookup. Only the normal picture takes part in sizing the
 * button.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/ui/FontResolver.h"

namespace engine {

Button::Button() {
    setTouchEnabled(true);
    setZoomScale(kDefaultZoom);
    // An empty name resolves to the default Latin font without logging anything.
    title_.resolvedFont = FontResolver::resolve("", "");
}

Ptr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           PictureSource source) {
    Ptr<Button> b = make<Button>();
    b->loadTextures(normal, pressed, disabled, source);
    return b;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
    loadTextureNormal(normal, source);
    loadTexturePressed(pressed, source);
    loadTextureDisabled(disabled, source);
}

void Button::loadTextureNormal(const std::string& name, PictureSource source) {
    normal_.load(name, source);
    followPictureSize(normal_.getSize());
}

void Button::loadTexturePressed(const std::string& name, PictureSource source) { pressed_.load(name, source); }

void Button::loadTextureDisabled(const std::string& name, PictureSource source) { disabled_.load(name, source); }

// Disabled is tested first and wins over highlighted. A disabled button without a disabled picture
// can still show the pressed one while highlighted.
const WidgetPicture& Button::currentPicture() const {
    if (!isEnabled() && !disabled_.isEmpty()) return disabled_;
    if (isHighlighted() && !pressed_.isEmpty()) return pressed_;
    return normal_;
}

void Button::setTitleText(const std::string& text) {
    title_.text = text;
    // The text matters as well as the name: Chinese characters can switch a Latin font to the CJK
    // one.
    title_.resolvedFont = FontResolver::resolve(title_.font, text);
}

void Button::setTitleFontName(const std::string& name) {
    title_.font = name;
    title_.resolvedFont = FontResolver::resolve(name, title_.text);
}

void Button::setTitleFontSize(float size) {
    // Zero, negative, infinite and not-a-number sizes all become the default size.
    title_.size = std::isfinite(size) && size > 0 ? size : Text::kDefaultFontSize;
}

void Button::draw(DrawContext& ctx) const {
    // Picture and title share the zoomed box, so the title stays centred on the picture while the
    // button is held.
    const Rect box = zoomedRect(Rect{{0, 0}, getContentSize()});
    currentPicture().draw(ctx, box);
    if (!title_.text.empty())
        ctx.list.commands.push_back(Text::textCommand(ctx, box, title_.text, title_.resolvedFont, title_.size,
                                                      TextHAlign::Center, title_.color));
}

Ptr<Node> Button::clone() const {
    Ptr<Button> copy = make<Button>();
    copy->normal_ = normal_;
    copy->pressed_ = pressed_;
    copy->disabled_ = disabled_;
    copy->title_ = title_;
    copyWidgetPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
