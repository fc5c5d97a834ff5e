/*
 * Turns raw touches into presses, clicks and cancellations. The listener created in the
 * constructor feeds the four touch handlers, which update the press state, call the callbacks and
 * report to ancestors that intercept touches. Such an ancestor can call cancelPress to end the
 * press; the widget then stays silent until the next touch begins but goes on reporting to its
 * ancestors.
 */
#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget() : listener_(TouchListener::create()) {
    setAnchorPoint({0.5f, 0.5f});
    listener_->setSwallowTouches(true);
    // Starts deaf to touches; setTouchEnabled switches the flag and the listener together, and
    // they must stay in step.
    listener_->setEnabled(false);
    // Capturing `this` is safe: the listener is owned by this widget.
    listener_->onTouchBegan = [this](const Touch& t) { return handleTouchBegan(t); };
    listener_->onTouchMoved = [this](const Touch& t) { handleTouchMoved(t); };
    listener_->onTouchEnded = [this](const Touch& t) { handleTouchEnded(t); };
    listener_->onTouchCancelled = [this](const Touch& t) { handleTouchCancelled(t); };
    addEventListener(listener_);
}

void Widget::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    listener_->setEnabled(on);
}

// The listener is left alone: touchableAt refuses new presses while disabled, and a press already
// under way ends as Cancelled.
void Widget::setEnabled(bool on) {
    enabled_ = on;
    if (!on) highlighted_ = false;
}

void Widget::setSwallowTouches(bool on) { listener_->setSwallowTouches(on); }

bool Widget::isSwallowTouches() const { return listener_->isSwallowTouches(); }

bool Widget::hitTest(Vec2 worldPoint) const {
    return Rect{{0, 0}, getContentSize()}.contains(convertToNodeSpace(worldPoint));
}

// Checks the whole parent chain, because a point inside the nearest clipping view can still lie
// outside one further up.
bool Widget::isClippedAway(Vec2 worldPoint) const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->clipsDescendants() && !w->hitTest(worldPoint)) return true;
    }
    return false;
}

bool Widget::touchableAt(Vec2 worldPoint) const {
    return enabled_ && hitTest(worldPoint) && !isClippedAway(worldPoint);
}

void Widget::tellAncestors(TouchEventType phase, const Touch& touch) {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n); w && w->interceptsChildTouches())
            w->interceptTouch(phase, touch, *this);
}

void Widget::interceptTouch(TouchEventType phase, const Touch& touch, Widget& sender) {
    (void)phase;
    (void)touch;
    (void)sender;
}

void Widget::fire(TouchEventType phase) {
    if (onTouch_) onTouch_(this, phase);
}

bool Widget::handleTouchBegan(const Touch& touch) {
    if (!touchEnabled_ || !touchableAt(touch.location)) return false;
    const Ptr<Widget> keep(this);  // a callback may remove this widget
    beganAt_ = movedAt_ = touch.location;
    pressed_ = highlighted_ = true;
    takenOver_ = false;
    fire(TouchEventType::Began);
    tellAncestors(TouchEventType::Began, touch);
    return true;
}

void Widget::handleTouchMoved(const Touch& touch) {
    const Ptr<Widget> keep(this);
    movedAt_ = touch.location;
    // Ancestors hear of the move first. If one takes the touch over here, the check below
    // suppresses this widget's own Moved.
    tellAncestors(TouchEventType::Moved, touch);
    if (takenOver_ || !pressed_) return;
    highlighted_ = touchableAt(touch.location);
    fire(TouchEventType::Moved);
}

void Widget::handleTouchEnded(const Touch& touch) {
    const Ptr<Widget> keep(this);
    endedAt_ = touch.location;
    tellAncestors(TouchEventType::Ended, touch);
    if (takenOver_ || !pressed_) return;
    // Cleared before any callback runs, so callbacks see the press as finished. A release outside
    // the widget ends as Cancelled and gives no click.
    pressed_ = highlighted_ = false;
    if (!touchableAt(touch.location)) {
        fire(TouchEventType::Cancelled);
        return;
    }
    fire(TouchEventType::Ended);
    onReleasedInside();
    if (onClick_) onClick_(this);
}

void Widget::handleTouchCancelled(const Touch& touch) {
    const Ptr<Widget> keep(this);
    endedAt_ = touch.location;
    tellAncestors(TouchEventType::Cancelled, touch);
    if (takenOver_ || !pressed_) return;
    pressed_ = highlighted_ = false;
    fire(TouchEventType::Cancelled);
}

void Widget::cancelPress() {
    // Makes a second call, or one without a press, do nothing, so Cancelled fires once per press.
    if (!pressed_ || takenOver_) return;
    const Ptr<Widget> keep(this);
    takenOver_ = true;
    pressed_ = highlighted_ = false;
    fire(TouchEventType::Cancelled);
}

// Grows the rectangle around its centre: with a zoom of 0.1, 100 x 50 at (0, 0) becomes 110 x 55
// at (-5, -2.5).
Rect Widget::zoomedRect(Rect r) const {
    if (!highlighted_ || zoomScale_ == 0.f) return r;
    const float k = 1.f + zoomScale_;
    const Vec2 centre{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    const Size s{r.size.width * k, r.size.height * k};
    return {{centre.x - s.width / 2, centre.y - s.height / 2}, s};
}

// Marks the size as chosen by the caller, so followPictureSize leaves it alone until
// resetToPictureSize clears the mark.
void Widget::setContentSize(Size s) {
    explicitSize_ = true;
    Node::setContentSize(s);
}

void Widget::followPictureSize(Size pictureSize) {
    if (!explicitSize_) Node::setContentSize(pictureSize);
}

void Widget::resetToPictureSize(Size pictureSize) {
    explicitSize_ = false;
    Node::setContentSize(pictureSize);
}

// The touch and click callbacks and any press in progress are not copied. Touch enabling goes
// through the setter so that the copy's own listener is switched too.
void Widget::copyWidgetPropertiesTo(Widget& other) const {
    copyPropertiesTo(other);
    other.setTouchEnabled(touchEnabled_);
    other.enabled_ = enabled_;
    other.setSwallowTouches(isSwallowTouches());
    other.zoomScale_ = zoomScale_;
    other.userData_ = userData_;
    other.textKey_ = textKey_;
    other.explicitSize_ = explicitSize_;
}

Ptr<Node> Widget::clone() const {
    Ptr<Widget> copy = make<Widget>();
    copyWidgetPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
