/*
 * Draws a background and, while selected, a mark in the same zoomed box, choosing the disabled
 * variant of each separately. A release inside the widget flips the state, and the next draw reads
 * it.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/Button.h"

namespace engine {

CheckBox::CheckBox() {
    setTouchEnabled(true);
    setZoomScale(Button::kDefaultZoom);
}

Ptr<CheckBox> CheckBox::create(const std::string& background, const std::string& cross, PictureSource source) {
    Ptr<CheckBox> c = make<CheckBox>();
    c->loadTextures(background, cross, source);
    return c;
}

void CheckBox::loadTextures(const std::string& background, const std::string& cross, PictureSource source) {
    background_.load(background, source);
    cross_.load(cross, source);
    // The background decides the size; the mark does so only when there is no background. Disabled
    // pictures have no say and are stretched to the same box.
    followPictureSize(background_.isEmpty() ? cross_.getSize() : background_.getSize());
}

void CheckBox::loadDisabledTextures(const std::string& background, const std::string& cross, PictureSource source) {
    backgroundDisabled_.load(background, source);
    crossDisabled_.load(cross, source);
}

void CheckBox::onReleasedInside() {
    // Flipped before the listener is called, so isSelected already gives the new state inside the
    // callback.
    selected_ = !selected_;
    if (onSelect_) onSelect_(this, selected_ ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

void CheckBox::draw(DrawContext& ctx) const {
    const Rect box = zoomedRect(Rect{{0, 0}, getContentSize()});
    const bool off = !isEnabled();
    (off && !backgroundDisabled_.isEmpty() ? backgroundDisabled_ : background_).draw(ctx, box);
    if (selected_) (off && !crossDisabled_.isEmpty() ? crossDisabled_ : cross_).draw(ctx, box);
}

Ptr<Node> CheckBox::clone() const {
    Ptr<CheckBox> copy = make<CheckBox>();
    copy->background_ = background_;
    copy->cross_ = cross_;
    copy->backgroundDisabled_ = backgroundDisabled_;
    copy->crossDisabled_ = crossDisabled_;
    // The selection goes along but the listener does not; a clone needs its own
    // addSelectionListener.
    copy->selected_ = selected_;
    copyWidgetPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
