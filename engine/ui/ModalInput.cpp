/*
 * Hangs a touch listener and a key listener on one node, each consuming what it receives.
 */
#include "engine/ui/ModalInput.h"

namespace engine {

void ModalInput::attach(Node& root, KeyHandler onKey, TouchHandler onTouchEnded) {
    Ptr<TouchListener> touches = TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](const Touch&) { return true; };
    touches->onTouchEnded = std::move(onTouchEnded);
    root.addEventListener(touches);

    Ptr<KeyListener> keys = KeyListener::create();
    keys->onKeyPressed = [onKey = std::move(onKey)](KeyEvent& e) {
        // Both handlers are optional, and calling an empty std::function would throw.
        if (onKey) onKey(e.key);
        e.handled = true;
    };
    // Releases are consumed too, for listeners that act on key up.
    keys->onKeyReleased = [](KeyEvent& e) { e.handled = true; };
    root.addEventListener(keys);
}

}  // namespace engine
