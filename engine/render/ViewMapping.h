#pragma once
// Where design coordinates (origin bottom-left) land on a render target
// (pixels, origin top-left). The Director decides the viewport for its frame
// size; a target of another size (a high-density window, an offscreen
// image) gets the same picture scaled, so the letterbox bars keep their
// proportions whatever the target.
#include "engine/core/Geometry.h"

namespace engine {

class Director;

class ViewMapping {
public:
    // `viewport` in target pixels, origin top-left.
    ViewMapping(Rect viewport, Size design);
    // The Director's viewport scaled from its frame size to `targetPixels`.
    static ViewMapping forTarget(const Director& director, Size targetPixels);

    Vec2 toPixels(Vec2 design) const;
    Rect getViewport() const { return viewport_; }
    // Target pixels per design unit, horizontally and vertically.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

private:
    Rect viewport_;
    Size design_;
    float scaleX_;
    float scaleY_;
};

}  // namespace engine
