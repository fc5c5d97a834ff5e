/*
 * Holds one picture and draws it over the whole content box; each load offers the picture's size
 * to the widget, which keeps an explicit size if it has one.
 */
#include "engine/ui/ImageView.h"

namespace engine {

Ptr<ImageView> ImageView::create(const std::string& name, PictureSource source) {
    Ptr<ImageView> v = make<ImageView>();
    v->loadTexture(name, source);
    return v;
}

void ImageView::loadTexture(const std::string& name, PictureSource source) {
    picture_.load(name, source);
    followPictureSize(picture_.getSize());
}

// Unlike the call in loadTexture, this one also overrides an explicit size.
void ImageView::setSizeFromPicture() { resetToPictureSize(picture_.getSize()); }

void ImageView::draw(DrawContext& ctx) const { picture_.draw(ctx, Rect{{0, 0}, getContentSize()}); }

Ptr<Node> ImageView::clone() const {
    Ptr<ImageView> copy = make<ImageView>();
    copy->picture_ = picture_;
    copyWidgetPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
