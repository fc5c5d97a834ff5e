#pragma once
// A picture a sprite can show: a region of a texture, or, when the picture
// is missing, no texture at all (a placeholder that keeps the asked name and
// a size, so the screen still shows where the picture should be).
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rect` is in texture pixels, origin top-left, in the frame's upright
    // size; with `rotated` the region is stored turned 90 degrees clockwise in
    // the texture, so it covers rect.size.height x rect.size.width there.
    SpriteFrame(std::string name, Ptr<Texture> texture, Rect rect, bool rotated = false);
    // The whole texture.
    static Ptr<SpriteFrame> create(std::string name, const Ptr<Texture>& texture);
    // A missing picture shown as a placeholder box of `size`.
    static Ptr<SpriteFrame> createPlaceholder(std::string name, Size size = {100, 100});

    const std::string& getName() const { return name_; }
    Texture* getTexture() const { return texture_.get(); }
    const Ptr<Texture>& texture() const { return texture_; }
    bool isPlaceholder() const { return !texture_; }
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Size getOriginalSize() const { return rect_.size; }
    // The region as it lies in the texture (width and height swapped when rotated).
    Rect getRegionInTexture() const;

private:
    std::string name_;
    Ptr<Texture> texture_;
    Rect rect_;
    bool rotated_;
};

}  // namespace engine
