/*
 * Keeps a percentage and, when drawing, passes the matching horizontal range of the picture, as
 * fractions from 0 to 1, along with the full content box.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ptr<LoadingBar> LoadingBar::create(const std::string& name, float percent, PictureSource source) {
    Ptr<LoadingBar> bar = make<LoadingBar>();
    bar->loadTexture(name, source);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(const std::string& name, PictureSource source) {
    picture_.load(name, source);
    followPictureSize(picture_.getSize());
}

// Not-a-number is tested first because std::clamp would let it through.
void LoadingBar::setPercent(float percent) { percent_ = std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 100.f); }

void LoadingBar::draw(DrawContext& ctx) const {
    // At 30 percent, left to right draws the range 0 to 0.3 and right to left the range 0.7 to 1.
    const float shown = percent_ / 100.f;
    const Rect box{{0, 0}, getContentSize()};
    if (direction_ == LoadingBarDirection::LeftToRight)
        picture_.draw(ctx, box, 0.f, shown);
    else
        picture_.draw(ctx, box, 1.f - shown, 1.f);
}

Ptr<Node> LoadingBar::clone() const {
    Ptr<LoadingBar> copy = make<LoadingBar>();
    copy->picture_ = picture_;
    copy->percent_ = percent_;
    copy->direction_ = direction_;
    copyWidgetPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
