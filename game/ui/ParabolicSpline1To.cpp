#include "game/ui/ParabolicSpline1To.h"

#include <cmath>

#include "engine/core/Node.h"

using engine::Vec2;

engine::Ptr<ParabolicSpline1To> ParabolicSpline1To::create(float duration, Vec2 start, Vec2 end, float apexHeight) {
    return engine::make<ParabolicSpline1To>(duration, start, end, apexHeight);
}

ParabolicSpline1To::ParabolicSpline1To(float duration, Vec2 start, Vec2 end, float apexHeight)
    : ActionInterval(duration),
      start_(start),
      end_(end),
      apex_(apexHeight),
      vertexY_(apexHeight),
      vertical_(start.x == end.x) {
    if (vertical_) return;
    const float ratio = (end.y - apexHeight) / (start.y - apexHeight);
    if (!std::isfinite(ratio) || ratio < 0.f) {
        // An apex level with the start, or between the two heights, has no
        // such parabola: the vertex goes to the start instead of NaN positions.
        xv_ = start.x;
        a_ = (end.y - start.y) / ((end.x - start.x) * (end.x - start.x));
        vertexY_ = start.y;
        return;
    }
    // The vertex splits the horizontal run in the ratio of the square roots
    // of the two drops, so the curve passes through both points.
    const float r = std::sqrt(ratio);
    xv_ = (start.x * r + end.x) / (1.f + r);
    const float half = (end.x - start.x) / (1.f + r);
    a_ = (start.y - apexHeight) / (half * half);
}

engine::Ptr<engine::FiniteTimeAction> ParabolicSpline1To::copy() const {
    return create(getDuration(), start_, end_, apex_);
}

engine::Ptr<engine::FiniteTimeAction> ParabolicSpline1To::reverse() const {
    return create(getDuration(), end_, start_, apex_);
}

Vec2 ParabolicSpline1To::pointAt(float t) const {
    if (t >= 1.f) return end_;
    if (vertical_) {
        // Constant speed up (or down) to the apex height, then on to the end.
        const float length = 2.f * apex_ - start_.y - end_.y;
        if (length == 0.f) return start_;
        const float turn = (apex_ - start_.y) / length;
        const float y = turn > t ? start_.y + length * t : apex_ - length * (t - turn);
        return {start_.x, y};
    }
    const float x = start_.x + (end_.x - start_.x) * t;
    return {x, a_ * (x - xv_) * (x - xv_) + vertexY_};
}

void ParabolicSpline1To::update(float t) {
    if (engine::Node* node = getTarget()) node->setPosition(pointAt(t));
}
