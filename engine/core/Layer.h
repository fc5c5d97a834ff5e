#pragma once
// A window-sized node that receives touches and keys. Subclasses override
// the on* hooks and switch input on; the listeners live on the layer itself,
// so they stop with it (removed, hidden, paused or off the running scene).
#include "engine/core/KeyListener.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    static Ptr<Layer> create() { return make<Layer>(); }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return static_cast<bool>(touch_); }
    // A swallowing layer hides the touches it claims from everything behind it.
    void setSwallowsTouches(bool on);
    void setKeyboardEnabled(bool on);
    bool isKeyboardEnabled() const { return static_cast<bool>(keys_); }

    // Answer true to claim the touch (and get its later phases).
    virtual bool onTouchBegan(const Touch& touch) {
        (void)touch;
        return false;
    }
    virtual void onTouchMoved(const Touch& touch) { (void)touch; }
    virtual void onTouchEnded(const Touch& touch) { (void)touch; }
    virtual void onTouchCancelled(const Touch& touch) { (void)touch; }
    // Set event.handled to keep the key from the layers behind.
    virtual void onKeyPressed(KeyEvent& event) { (void)event; }
    virtual void onKeyReleased(KeyEvent& event) { (void)event; }

    // Look and children; input stays off in the copy.
    Ptr<Node> clone() const override;

private:
    Ptr<TouchListener> touch_;
    Ptr<KeyListener> keys_;
    bool swallow_ = false;
};

}  // namespace engine
