/*
 * Builds widgets from the JSON objects of a layout. Registration hands the factory one creator per
 * kind name; a creator makes its widget, applies the fields of that kind and passes it through
 * finish for the shared ones. Absent fields fall back to a default, and so do unknown words in
 * fields with a fixed choice, so a sparse object still yields a widget.
 */
#include "engine/ui/UiLayoutKinds.h"

#include "engine/layout/LayoutJson.h"
#include "engine/layout/LayoutNodeFactory.h"
#include "engine/platform/Log.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using J = LayoutJson;

// An absent string reads as empty, so creators can pass the result on without testing for it.
std::string text(const rapidjson::Value& v, const char* key) { return J::string(v, key).value_or(""); }

// Unknown words fall back to the default, with a line in the log.
template <class E, size_t N>
E choice(const rapidjson::Value& v, const char* key, const std::pair<const char*, E> (&words)[N], E fallback) {
    const std::optional<std::string> word = J::string(v, key);
    if (!word) return fallback;
    // The match is exact and case-sensitive, so "Left" is not "left" and ends up as the fallback.
    for (const auto& [name, value] : words)
        if (*word == name) return value;
    // The first string combines field and word, which keeps two different bad words, or one bad
    // word in two fields, apart as separate log entries.
    logOnce(std::string("layout word ") + key + "=" + *word,
            std::string("layout: unknown \"") + key + "\" value \"" + *word + "\", default used");
    return fallback;
}

// One "source" field governs every picture of the widget: a button's normal, pressed and disabled
// pictures are all looked up the same way.
PictureSource source(const rapidjson::Value& v) {
    static constexpr std::pair<const char*, PictureSource> kWords[] = {
        {"frameOrFile", PictureSource::FrameOrFile}, {"file", PictureSource::File}, {"frame", PictureSource::Frame}};
    return choice(v, "source", kWords, PictureSource::FrameOrFile);
}

// Layout colours carry no alpha, so text and title colours start at 255, and transparency has to
// come from the node's opacity.
Color4 opaque(Color3 c) { return {c.r, c.g, c.b, 255}; }

// Fields every widget kind reads; absent ones keep the kind's defaults.
template <class W>
Ptr<Node> finish(const Ptr<W>& w, const rapidjson::Value& v) {
    // Each setter runs only when its field is present. Writing a fixed value for an absent one
    // would wipe out what the widget's constructor or creator chose.
    if (auto on = J::boolean(v, "touchEnabled")) w->setTouchEnabled(*on);
    if (auto on = J::boolean(v, "enabled")) w->setEnabled(*on);
    if (auto on = J::boolean(v, "swallowTouches")) w->setSwallowTouches(*on);
    if (auto zoom = J::number(v, "zoomScale")) w->setZoomScale(*zoom);
    if (auto data = J::integer(v, "userData")) w->setUserData(*data);
    if (auto key = J::string(v, "textKey")) w->setTextKey(*key);
    return w;
}

// The three pictures are passed even when absent, as empty names. Title size and colour are set
// only when given, so the button's own values stay otherwise.
Ptr<Node> createButton(const rapidjson::Value& v) {
    Ptr<Button> b = Button::create(text(v, "normal"), text(v, "pressed"), text(v, "disabled"), source(v));
    b->setTitleFontName(text(v, "titleFont"));
    if (auto size = J::number(v, "titleSize")) b->setTitleFontSize(*size);
    if (auto color = J::color(v, "titleColor")) b->setTitleColor(opaque(*color));
    b->setTitleText(text(v, "title"));
    return finish(b, v);
}

Ptr<Node> createCheckBox(const rapidjson::Value& v) {
    Ptr<CheckBox> c = CheckBox::create(text(v, "background"), text(v, "cross"), source(v));
    // One of the two fields is enough to load the disabled pictures; the other then goes in as an
    // empty name. With neither, the call is skipped altogether.
    if (J::has(v, "backgroundDisabled") || J::has(v, "crossDisabled"))
        c->loadDisabledTextures(text(v, "backgroundDisabled"), text(v, "crossDisabled"), source(v));
    c->setSelected(J::boolean(v, "selected").value_or(false));
    return finish(c, v);
}

// Shared by Text and BitmapText, which differ only in how they are created. The string comes last,
// and setting it lays the label out with the final text.
void readTextFields(Text& t, const rapidjson::Value& v) {
    static constexpr std::pair<const char*, TextHAlign> kAlign[] = {
        {"left", TextHAlign::Left}, {"center", TextHAlign::Center}, {"right", TextHAlign::Right}};
    t.setTextHorizontalAlignment(choice(v, "align", kAlign, TextHAlign::Center));
    if (auto color = J::color(v, "textColor")) t.setTextColor(opaque(*color));
    t.setString(text(v, "text"));
}

// Created with an empty string because readTextFields sets the real one. The font is resolved
// again at that point, so the choice of font file depends on the actual text and not on the empty
// one.
Ptr<Node> createText(const rapidjson::Value& v) {
    Ptr<Text> t = Text::create("", text(v, "font"), J::number(v, "fontSize").value_or(Text::kDefaultFontSize));
    readTextFields(*t, v);
    return finish(t, v);
}

Ptr<Node> createBitmapText(const rapidjson::Value& v) {
    Ptr<BitmapText> t = BitmapText::create("", text(v, "fnt"));
    readTextFields(*t, v);
    return finish(t, v);
}

Ptr<Node> createImageView(const rapidjson::Value& v) {
    return finish(ImageView::create(text(v, "picture"), source(v)), v);
}

// A bar without "percent" starts at 100, and one without "direction" runs left to right.
Ptr<Node> createLoadingBar(const rapidjson::Value& v) {
    static constexpr std::pair<const char*, LoadingBarDirection> kWords[] = {
        {"leftToRight", LoadingBarDirection::LeftToRight}, {"rightToLeft", LoadingBarDirection::RightToLeft}};
    Ptr<LoadingBar> bar = LoadingBar::create(text(v, "picture"), J::number(v, "percent").value_or(100.f), source(v));
    bar->setDirection(choice(v, "direction", kWords, LoadingBarDirection::LeftToRight));
    return finish(bar, v);
}

Ptr<Node> createScrollView(const rapidjson::Value& v) {
    static constexpr std::pair<const char*, ScrollDirection> kWords[] = {{"vertical", ScrollDirection::Vertical},
                                                                         {"horizontal", ScrollDirection::Horizontal},
                                                                         {"both", ScrollDirection::Both}};
    // The view starts at zero size, so an inner size read below is not yet raised to any view
    // size.
    Ptr<ScrollView> s = ScrollView::create({}, choice(v, "direction", kWords, ScrollDirection::Vertical));
    s->setBounceEnabled(J::boolean(v, "bounce").value_or(true));
    s->setInertiaScrollEnabled(J::boolean(v, "inertia").value_or(true));
    s->setClippingEnabled(J::boolean(v, "clipping").value_or(true));
    // The view size ("size") comes after this; the inner size is kept at least that big.
    if (auto inner = J::size(v, "innerSize")) s->setInnerContainerSize(*inner);
    return finish(s, v);
}

}  // namespace

// The names are the exact kind strings that layouts use, so renaming one breaks the layouts that
// mention it. "Widget" has no fields of its own and goes straight to finish.
void registerUiLayoutKinds() {
    LayoutNodeFactory& f = LayoutNodeFactory::getInstance();
    f.registerKind("Widget", [](const rapidjson::Value& v) { return finish(Widget::create(), v); });
    f.registerKind("Button", createButton);
    f.registerKind("CheckBox", createCheckBox);
    f.registerKind("Text", createText);
    f.registerKind("BitmapText", createBitmapText);
    f.registerKind("ImageView", createImageView);
    f.registerKind("LoadingBar", createLoadingBar);
    f.registerKind("ScrollView", createScrollView);
}

}  // namespace engine
