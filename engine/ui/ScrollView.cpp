/*
 * Scrolls by moving one inner container inside the view. Its position runs from a negative
 * minimum, which shows the top or right end, up to 0, which shows the bottom or left end. Touches,
 * direct or passed on by interceptTouch, go through beginDrag, dragTo and endDrag; after the
 * release, update runs either glide or settle each frame. Position changes go through moveInnerTo,
 * which tells the listener.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace engine {

namespace {

constexpr const char* kUpdateKey = "ScrollView.update";
constexpr float kOverDragResistance = 0.5f;  // share of the finger's travel past an edge
constexpr float kBounceTime = 0.08f;         // time constant of the spring back, seconds
constexpr float kSnapDistance = 0.5f;        // closer than this, the spring snaps home
constexpr float kFriction = 3.f;             // glide slows by e^-3 per second
constexpr float kEdgeBrake = 25.f;           // a glide past an edge stops fast
constexpr float kStopSpeed = 10.f;           // units per second counted as rest
constexpr float kMaxSpeed = 6000.f;
constexpr double kVelocityWindow = 0.1;  // seconds of finger travel a flick is measured over

float clampPercent(float percent) { return std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 100.f); }

}  // namespace

ScrollView::ScrollView() : inner_(Node::create()) {
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    // With both anchors at the bottom-left corner, the inner position is the plain offset between
    // the two corners, which the limits below count on.
    inner_->setAnchorPoint({0, 0});
    addChild(inner_);
}

Ptr<ScrollView> ScrollView::create(Size viewSize, ScrollDirection direction) {
    Ptr<ScrollView> v = make<ScrollView>();
    v->setContentSize(viewSize);
    v->setDirection(direction);
    return v;
}

void ScrollView::setContentSize(Size s) {
    Widget::setContentSize(s);
    // A new view size changes the smallest allowed inner size and the scroll limits, so both are
    // applied again.
    setInnerContainerSize(getInnerContainerSize());
}

void ScrollView::addInnerChild(const Ptr<Node>& child, int localZOrder, const std::string& name) {
    if (name.empty())
        inner_->addChild(child, localZOrder);  // keeps the child's own name
    else
        inner_->addChild(child, localZOrder, name);
}

void ScrollView::childrenChanged() {
    // On stage the child has been entered already; moving it would enter it twice.
    if (!inner_ || adopting_ || isRunning()) return;
    // Moving a child can report a change of children again; the flag makes that nested call return
    // at once.
    adopting_ = true;
    // A copy of the list, since moving children out changes the original during the loop.
    const std::vector<Ptr<Node>> children = getChildren();
    for (const Ptr<Node>& child : children)
        if (child != inner_) inner_->addChild(child, child->getLocalZOrder());
    adopting_ = false;
}

void ScrollView::setInnerContainerSize(Size s) {
    const Size view = getContentSize();
    // The inner container is never smaller than the view, so content that is too short simply does
    // not scroll.
    inner_->setContentSize({std::max(s.width, view.width), std::max(s.height, view.height)});
    moveInnerTo(clamped(getInnerContainerPosition()));
}

Vec2 ScrollView::getMinInnerPosition() const {
    const Size view = getContentSize(), inner = getInnerContainerSize();
    // A view 400 high with 1000 of content gives a minimum y of -600. The result is never above 0,
    // which std::clamp needs for its bounds.
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clamped(Vec2 p) const {
    const Vec2 lo = getMinInnerPosition();
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

bool ScrollView::outOfBounds(Vec2 p) const { return clamped(p) != p; }

Vec2 ScrollView::onAxes(Vec2 v) const {
    return {direction_ == ScrollDirection::Vertical ? 0.f : v.x, direction_ == ScrollDirection::Horizontal ? 0.f : v.y};
}

void ScrollView::tell(ScrollViewEvent e) {
    if (onEvent_) onEvent_(this, e);
}

void ScrollView::moveInnerTo(Vec2 p) {
    // No move, no event: the listener hears Scrolling only when the position really changes.
    if (p == getInnerContainerPosition()) return;
    inner_->setPosition(p);
    tell(ScrollViewEvent::Scrolling);
}

void ScrollView::setInnerContainerPosition(Vec2 p) {
    gliding_ = bouncing_ = false;
    velocity_ = {};
    // With bounce on, a position past an edge is accepted here and update then springs it back.
    moveInnerTo(bounce_ ? p : clamped(p));
}

void ScrollView::jumpToPercentVertical(float percent) {
    // Percent counts from the top while y counts from the bottom: with a minimum of -600, 0
    // percent gives -600, 25 gives -450 and 100 gives 0.
    const float y = getMinInnerPosition().y * (1.f - clampPercent(percent) / 100.f);
    setInnerContainerPosition({getInnerContainerPosition().x, y});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    // No reversal here, as the left end is already at x 0: with a minimum of -600, 25 percent
    // gives -150.
    const float x = getMinInnerPosition().x * clampPercent(percent) / 100.f;
    setInnerContainerPosition({x, getInnerContainerPosition().y});
}

bool ScrollView::isMoving() const { return dragging_ || gliding_ || bouncing_; }

// --- touches ---

bool ScrollView::handleTouchBegan(const Touch& touch) {
    if (!Widget::handleTouchBegan(touch)) return false;
    beginDrag(touch);
    return true;
}

void ScrollView::handleTouchMoved(const Touch& touch) {
    Widget::handleTouchMoved(touch);
    dragTo(touch);
    // Past this distance the touch is a scroll, so the press is dropped and its release does not
    // count as a click.
    if (touch.location.distance(touch.startLocation) > kTakeOverDistance) cancelPress();
}

void ScrollView::handleTouchEnded(const Touch& touch) {
    Widget::handleTouchEnded(touch);
    if (touch.id == dragId_) endDrag();
}

void ScrollView::handleTouchCancelled(const Touch& touch) {
    Widget::handleTouchCancelled(touch);
    if (touch.id == dragId_) endDrag();
}

// A touch held by another widget drives the same drag, so a scroll can start on a button; once it
// has gone far enough, that widget loses its press.
void ScrollView::interceptTouch(TouchEventType phase, const Touch& touch, Widget& sender) {
    switch (phase) {
        case TouchEventType::Began: beginDrag(touch); break;
        case TouchEventType::Moved:
            dragTo(touch);
            if (touch.location.distance(touch.startLocation) > kTakeOverDistance) sender.cancelPress();
            break;
        case TouchEventType::Ended:
        case TouchEventType::Cancelled:
            if (touch.id == dragId_) endDrag();
            break;
    }
}

void ScrollView::beginDrag(const Touch& touch) {
    if (dragging_) return;  // a second finger does not take over
    dragging_ = true;
    dragId_ = touch.id;
    lastDrag_ = touch.location;
    // Touching the view catches a glide or a spring back in mid-motion.
    gliding_ = bouncing_ = false;
    velocity_ = {};
    samples_.clear();
    samples_.push_back({Director::getInstance().getTime(), touch.location});
}

void ScrollView::dragTo(const Touch& touch) {
    if (!dragging_ || touch.id != dragId_) return;
    // Deltas from our own last point: a touch reported twice moves once.
    const Vec2 delta = onAxes(touch.location - lastDrag_);
    lastDrag_ = touch.location;
    const double now = Director::getInstance().getTime();
    // Recorded before the early return below, so reports of a finger at rest also count and bring
    // the flick speed down. The trimming keeps at least two samples, enough to measure a speed.
    samples_.push_back({now, touch.location});
    while (samples_.size() > 2 && now - samples_.front().time > kVelocityWindow) samples_.pop_front();
    if (delta == Vec2{}) return;

    const Vec2 pos = getInnerContainerPosition(), lo = getMinInnerPosition();
    // Travel past an edge counts half, and only the part beyond the edge. With the edge at 0,
    // moving 30 from -10 would reach 20 and gives 10; another 30 gives 25. Moving back towards the
    // content is not slowed.
    auto axis = [this](float p, float d, float min) {
        const float next = p + d;
        if (!bounce_) return std::clamp(next, min, 0.f);
        if (next > 0 && d > 0) return p > 0 ? p + d * kOverDragResistance : next * kOverDragResistance;
        if (next < min && d < 0)
            return p < min ? p + d * kOverDragResistance : min + (next - min) * kOverDragResistance;
        return next;
    };
    moveInnerTo({axis(pos.x, delta.x, lo.x), axis(pos.y, delta.y, lo.y)});
}

void ScrollView::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    dragId_ = -1;
    velocity_ = {};
    if (inertia_ && samples_.size() >= 2) {
        const Sample& first = samples_.front();
        const Sample& last = samples_.back();
        const double span = last.time - first.time;
        // Samples with practically the same time would give a huge or infinite speed, so the
        // velocity stays zero.
        if (span > 1e-6) {
            velocity_ = onAxes((last.location - first.location) * static_cast<float>(1.0 / span));
            const float speed = velocity_.length();
            // Scaled as a whole, so the cap keeps the direction of the flick.
            if (speed > kMaxSpeed) velocity_ = velocity_ * (kMaxSpeed / speed);
        }
    }
    samples_.clear();
    const Vec2 pos = getInnerContainerPosition();
    // A release past an edge never glides; update finds the position out of bounds and settles it
    // instead.
    gliding_ = velocity_.length() >= kStopSpeed && !outOfBounds(pos);
    if (!gliding_ && !bounce_) moveInnerTo(clamped(pos));
}

// --- per frame ---

void ScrollView::onEnter() {
    Widget::onEnter();
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void ScrollView::onExit() {
    unschedule(kUpdateKey);
    // Leaving the stage ends any motion. A position left past an edge is picked up by update after
    // the next onEnter.
    dragging_ = gliding_ = bouncing_ = false;
    dragId_ = -1;
    Widget::onExit();
}

void ScrollView::update(float dt) {
    // While a finger holds the content, it alone sets the position.
    if (dragging_ || dt <= 0) return;
    if (gliding_)
        glide(dt);
    else if (outOfBounds(getInnerContainerPosition()))
        settle(dt);
}

void ScrollView::glide(float dt) {
    const Vec2 next = getInnerContainerPosition() + velocity_ * dt;
    // Without bounce, a glide ends exactly on the edge it would have crossed.
    if (!bounce_ && outOfBounds(next)) {
        moveInnerTo(clamped(next));
        gliding_ = false;
        velocity_ = {};
        tell(ScrollViewEvent::ScrollingEnded);
        return;
    }
    moveInnerTo(next);
    // The exponential makes the slowdown independent of frame length. From 1000 units per second,
    // 0.1 s leaves about 741 inside the limits and about 82 past an edge.
    velocity_ = velocity_ * std::exp(-(outOfBounds(next) ? kEdgeBrake : kFriction) * dt);
    if (velocity_.length() >= kStopSpeed) return;
    gliding_ = false;
    velocity_ = {};
    // A glide that stops past an edge is not over yet: settle brings the content home and tells
    // ScrollingEnded then.
    if (!outOfBounds(next)) tell(ScrollViewEvent::ScrollingEnded);
}

void ScrollView::announceBounce(Vec2 p) {
    const Vec2 lo = getMinInnerPosition();
    if (p.y > 0) tell(ScrollViewEvent::BounceBottom);
    if (p.y < lo.y) tell(ScrollViewEvent::BounceTop);
    if (p.x > 0) tell(ScrollViewEvent::BounceLeft);
    if (p.x < lo.x) tell(ScrollViewEvent::BounceRight);
}

void ScrollView::settle(float dt) {
    const Vec2 pos = getInnerContainerPosition();
    if (!bounce_) {
        moveInnerTo(clamped(pos));
        return;
    }
    // Told once, on the first frame of a spring back, not on each frame of it.
    if (!bouncing_) {
        bouncing_ = true;
        announceBounce(pos);
    }
    const Vec2 home = clamped(pos);
    // The distance left shrinks by a factor e every 0.08 s: 20 units past the edge become about
    // 7.4.
    Vec2 next = home + (pos - home) * std::exp(-dt / kBounceTime);
    const bool arrived = next.distance(home) < kSnapDistance;
    // The decay alone would never quite get there. Landing exactly on home makes outOfBounds
    // false, so update stops calling settle.
    if (arrived) next = home;
    moveInnerTo(next);
    if (arrived) {
        bouncing_ = false;
        tell(ScrollViewEvent::ScrollingEnded);
    }
}

Ptr<Node> ScrollView::clone() const {
    Ptr<ScrollView> copy = make<ScrollView>();
    // The constructor has already added an inner container; left in place, it would sit beside the
    // copied one and shift the index used below.
    copy->removeChild(copy->inner_.get());
    copy->inner_.reset();  // the copied children include our inner container: adopt nothing
    copyWidgetPropertiesTo(*copy);
    // Children are copied in order, so the inner container sits at the same index.
    const auto& mine = getChildren();
    const size_t at = static_cast<size_t>(std::find(mine.begin(), mine.end(), inner_) - mine.begin());
    copy->inner_ = copy->getChildren().at(at);
    // Settings are copied, but a drag, glide or bounce in progress is not.
    copy->direction_ = direction_;
    copy->bounce_ = bounce_;
    copy->inertia_ = inertia_;
    copy->clipping_ = clipping_;
    return copy;
}

}  // namespace engine
