/*
 * Connects a layer's virtual input hooks to listeners that it creates on demand and adds to
 * itself. Whether touch_ or keys_ is set doubles as the on/off state, so switching on twice adds
 * no second listener. Each listener forwards its callbacks to the hooks, where subclasses take
 * over.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer::Layer() { setContentSize(Director::getInstance().getWinSize()); }

void Layer::setTouchEnabled(bool on) {
    if (on == isTouchEnabled()) return;
    if (!on) {
        // Remove before reset: the removal needs the pointer that touch_ still holds.
        removeEventListener(touch_.get());
        touch_.reset();
        return;
    }
    // Capturing `this` is safe: the listener is owned by this layer.
    touch_ = TouchListener::create();
    touch_->setSwallowTouches(swallow_);
    touch_->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    touch_->onTouchMoved = [this](const Touch& t) { onTouchMoved(t); };
    touch_->onTouchEnded = [this](const Touch& t) { onTouchEnded(t); };
    touch_->onTouchCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    addEventListener(touch_);
}

void Layer::setSwallowsTouches(bool on) {
    // Remembered even while touch is off, so setTouchEnabled(true) can apply it to the new
    // listener.
    swallow_ = on;
    if (touch_) touch_->setSwallowTouches(on);
}

void Layer::setKeyboardEnabled(bool on) {
    if (on == isKeyboardEnabled()) return;
    if (!on) {
        removeEventListener(keys_.get());
        keys_.reset();
        return;
    }
    keys_ = KeyListener::create();
    keys_->onKeyPressed = [this](KeyEvent& e) { onKeyPressed(e); };
    keys_->onKeyReleased = [this](KeyEvent& e) { onKeyReleased(e); };
    addEventListener(keys_);
}

Ptr<Node> Layer::clone() const {
    // Makes a plain Layer, so a subclass that does not override clone() loses its own type in the
    // copy.
    Ptr<Layer> copy = make<Layer>();
    copyPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
