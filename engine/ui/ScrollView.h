#pragma once
// A view onto a larger inner container that the finger drags. The inner
// container is the view's child at anchor (0, 0); its position is the
// scroll position: (0, 0) shows its bottom-left corner at the view's
// bottom-left, and it moves down to negative y to show what lies higher.
// In bounds, x runs from view width - inner width up to 0, y likewise.
//
// Dragged past an edge with bouncing on, the container follows at half
// speed and springs back once let go; without bouncing it stops at the
// edge. A flick keeps it gliding (inertia) until friction stops it.
// The listener hears every change of the scroll position, however made.
//
// Children go into the inner container: addInnerChild, or addChild before
// the view is on stage (as a layout loader does), which moves them there.
// Widgets inside
// report their touches here; a drag longer than kTakeOverDistance takes
// the touch from them (no click), so a list of buttons still scrolls.
// Clipping limits touches to the view; drawing is not clipped yet.
#include <deque>
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

enum class ScrollViewEvent {
    Scrolling,  // the scroll position changed
    BounceTop,  // springing back after showing past the top edge
    BounceBottom,
    BounceLeft,
    BounceRight,
    ScrollingEnded,  // glide or bounce came to rest
};

class ScrollView : public Widget {
public:
    using EventCallback = std::function<void(ScrollView*, ScrollViewEvent)>;
    static constexpr float kTakeOverDistance = 12.f;  // design units of finger travel

    ScrollView();
    static Ptr<ScrollView> create(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

    void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection getDirection() const { return direction_; }
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    // One listener; setting again replaces it.
    void addScrollListener(EventCallback callback) { onEvent_ = std::move(callback); }

    // The view size; the inner container is kept at least this big.
    void setContentSize(Size s) override;
    Node* getInnerContainer() const { return inner_.get(); }
    // An empty name keeps the child's own.
    void addInnerChild(const Ptr<Node>& child, int localZOrder = 0, const std::string& name = "");
    // Never smaller than the view; the scroll position stays (clamped to the new bounds).
    void setInnerContainerSize(Size s);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Jumps there without animation (out of bounds allowed: it springs back
    // when bouncing, is clamped otherwise); stops any glide or bounce.
    void setInnerContainerPosition(Vec2 p);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    // 0 shows the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    // 0 shows the left edge, 100 the right edge.
    void jumpToPercentHorizontal(float percent);
    // The lowest in-bounds position (view size - inner size, never above 0).
    Vec2 getMinInnerPosition() const;
    bool isDragging() const { return dragging_; }
    // Dragged, gliding or springing back.
    bool isMoving() const;

    void onEnter() override;
    void onExit() override;
    // Copies the view, its settings and the inner container with its
    // children; the listener is not copied.
    Ptr<Node> clone() const override;

protected:
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;
    bool interceptsChildTouches() const override { return true; }
    void interceptTouch(TouchEventType phase, const Touch& touch, Widget& sender) override;
    bool clipsDescendants() const override { return clipping_; }
    void childrenChanged() override;

private:
    struct Sample {
        double time;
        Vec2 location;
    };

    void update(float dt);
    void beginDrag(const Touch& touch);
    void dragTo(const Touch& touch);
    void endDrag();
    void settle(float dt);
    void glide(float dt);
    void moveInnerTo(Vec2 p);
    void tell(ScrollViewEvent e);
    Vec2 onAxes(Vec2 v) const;
    Vec2 clamped(Vec2 p) const;
    bool outOfBounds(Vec2 p) const;
    void announceBounce(Vec2 p);

    Ptr<Node> inner_;
    EventCallback onEvent_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = true;
    bool inertia_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool bouncing_ = false;
    bool gliding_ = false;
    bool adopting_ = false;
    int dragId_ = -1;
    Vec2 lastDrag_;
    Vec2 velocity_;
    std::deque<Sample> samples_;
};

}  // namespace engine
