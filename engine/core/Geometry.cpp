#include "engine/core/Geometry.h"

namespace engine {

Affine Affine::operator*(const Affine& r) const {
    Affine m;
    m.a = a * r.a + c * r.b;
    m.b = b * r.a + d * r.b;
    m.c = a * r.c + c * r.d;
    m.d = b * r.c + d * r.d;
    m.tx = a * r.tx + c * r.ty + tx;
    m.ty = b * r.tx + d * r.ty + ty;
    return m;
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A zero scale collapses the node: answer the zero map rather than divide by zero.
    if (det == 0.f) return Affine{0, 0, 0, 0, 0, 0};
    const float inv = 1.f / det;
    Affine m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    m.tx = (c * ty - d * tx) * inv;
    m.ty = (b * tx - a * ty) * inv;
    return m;
}

}  // namespace engine
