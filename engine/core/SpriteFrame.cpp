/*
 * Describes a picture as a name, an optional texture and an upright rectangle, fixed once
 * constructed; a null texture is what marks a placeholder.
 */
#include "engine/core/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Ptr<Texture> texture, Rect rect, bool rotated)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), rotated_(rotated) {}

Ptr<SpriteFrame> SpriteFrame::create(std::string name, const Ptr<Texture>& texture) {
    const Size size = texture ? texture->getPixelSize() : Size{100, 100};
    return make<SpriteFrame>(std::move(name), texture, Rect{{0, 0}, size});
}

Ptr<SpriteFrame> SpriteFrame::createPlaceholder(std::string name, Size size) {
    return make<SpriteFrame>(std::move(name), nullptr, Rect{{0, 0}, size});
}

// A rotated 30 x 50 frame at (10, 20) covers 50 x 30 texture pixels from that same origin.
Rect SpriteFrame::getRegionInTexture() const {
    if (!rotated_) return rect_;
    return Rect{rect_.origin, {rect_.size.height, rect_.size.width}};
}

}  // namespace engine
