#pragma once
// Base of the UI widgets layouts are made of. A widget is a node with a
// touch area (its content rect, wherever its transform puts it) and a
// press: a touch that begins inside claims the finger, and it is a click
// only if it also ends inside. A touch that began elsewhere, or that ends
// outside, never clicks. Listeners belong to the widget and go with it.
//
// Touches through a scroll view: widgets inside a ScrollView report their
// touches to it, and once the finger drags far enough the view takes the
// touch over: the press is cancelled (no click) and the view scrolls.
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    using ClickCallback = std::function<void(Widget*)>;
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;

    Widget();
    static Ptr<Widget> create() { return make<Widget>(); }

    // One of each; setting again replaces, an empty function removes.
    void addClickEventListener(ClickCallback callback) { onClick_ = std::move(callback); }
    void addTouchEventListener(TouchCallback callback) { onTouch_ = std::move(callback); }
    const ClickCallback& getClickEventListener() const { return onClick_; }
    const TouchCallback& getTouchEventListener() const { return onTouch_; }

    // Only a touch-enabled widget takes touches (plain widgets start off,
    // buttons and check boxes on).
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget takes no touches and may look different.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Swallowing (the default) hides a claimed touch from what lies behind.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;
    // Zoom while pressed: the picture grows by this fraction (0 = none).
    // Buttons and check boxes start at 0.1; children are not zoomed.
    void setZoomScale(float zoom) { zoomScale_ = zoom; }
    float getZoomScale() const { return zoomScale_; }

    // A set size is kept: pictures stretch to it, also across picture changes.
    // Until then picture widgets take their picture's size.
    void setContentSize(Size s) override;
    bool hasExplicitSize() const { return explicitSize_; }

    // Held down with the finger inside.
    bool isHighlighted() const { return highlighted_; }
    int getUserData() const { return userData_; }
    void setUserData(int value) { userData_ = value; }
    // The key of the translated text this widget shows ("" for none): a
    // layout names it and the game fills in the text of the player's language.
    const std::string& getTextKey() const { return textKey_; }
    void setTextKey(std::string key) { textKey_ = std::move(key); }

    Vec2 getTouchBeganPosition() const { return beganAt_; }
    Vec2 getTouchMovePosition() const { return movedAt_; }
    Vec2 getTouchEndPosition() const { return endedAt_; }

    // Inside the content rect (worldPoint in design space).
    bool hitTest(Vec2 worldPoint) const;
    // A scrolling ancestor took the touch over: Cancelled now, no click later.
    void cancelPress();

    // Copies look, flags, zoom and user data, and the children; the click
    // and touch callbacks are not copied (they capture their owner's state).
    Ptr<Node> clone() const override;

protected:
    virtual bool handleTouchBegan(const Touch& touch);
    virtual void handleTouchMoved(const Touch& touch);
    virtual void handleTouchEnded(const Touch& touch);
    virtual void handleTouchCancelled(const Touch& touch);
    // A release inside, before the click callback (check boxes toggle here).
    virtual void onReleasedInside() {}
    // Scroll views see the touches of the widgets inside them.
    virtual bool interceptsChildTouches() const { return false; }
    virtual void interceptTouch(TouchEventType phase, const Touch& touch, Widget& sender);
    // Widgets that clip their descendants also limit where those can be touched.
    virtual bool clipsDescendants() const { return false; }

    void copyWidgetPropertiesTo(Widget& other) const;
    // The content size of a widget shown as a picture of this size.
    void followPictureSize(Size pictureSize);
    void resetToPictureSize(Size pictureSize);
    // `r` grown about its centre by the zoom scale while highlighted.
    Rect zoomedRect(Rect r) const;

private:
    bool isClippedAway(Vec2 worldPoint) const;
    bool touchableAt(Vec2 worldPoint) const;
    void tellAncestors(TouchEventType phase, const Touch& touch);
    void fire(TouchEventType phase);

    Ptr<TouchListener> listener_;
    ClickCallback onClick_;
    TouchCallback onTouch_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    float zoomScale_ = 0.f;
    int userData_ = 0;
    std::string textKey_;
    bool pressed_ = false;
    bool highlighted_ = false;
    bool takenOver_ = false;
    bool explicitSize_ = false;
    Vec2 beganAt_, movedAt_, endedAt_;
};

}  // namespace engine
