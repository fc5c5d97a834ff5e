/*
 * Turns a design size and a viewport into an offset and one scale per axis, which toPixels applies
 * to a point while flipping y. The scales are computed once, in the constructor; a design side of
 * zero gives scale 1 instead of a division by zero.
 */
#include "engine/render/ViewMapping.h"

#include "engine/core/Director.h"

namespace engine {

ViewMapping::ViewMapping(Rect viewport, Size design)
    : viewport_(viewport),
      design_(design),
      scaleX_(design.width > 0 ? viewport.size.width / design.width : 1.f),
      scaleY_(design.height > 0 ? viewport.size.height / design.height : 1.f) {}

ViewMapping ViewMapping::forTarget(const Director& director, Size targetPixels) {
    const Size frame = director.getFrameSize();
    const Rect v = director.getViewportPixels();
    const float kx = frame.width > 0 ? targetPixels.width / frame.width : 1.f;
    const float ky = frame.height > 0 ? targetPixels.height / frame.height : 1.f;
    const Rect scaled{{v.origin.x * kx, v.origin.y * ky}, {v.size.width * kx, v.size.height * ky}};
    return ViewMapping(scaled, director.getDesignResolutionSize());
}

Vec2 ViewMapping::toPixels(Vec2 design) const {
    // With design height 640, viewport top 40 and scale 2, design y 640 lands on pixel 40 and
    // design y 0 on pixel 1320.
    return {viewport_.origin.x + design.x * scaleX_, viewport_.origin.y + (design_.height - design.y) * scaleY_};
}

}  // namespace engine
