#pragma once
// Key listener. Handlers run front-most first; one that sets
// event.handled stops the key from reaching listeners behind it, which is
// how a popup keeps the back key from the screen under it.
#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

enum class KeyCode {
    Back,  // Escape on desktop, the back button on phones
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    Other,
};

// Digit0..Digit9 for 0..9; Other for anything else.
inline KeyCode digitKey(int digit) {
    if (digit < 0 || digit > 9) return KeyCode::Other;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit);
}

struct KeyEvent {
    KeyCode key = KeyCode::Other;
    bool handled = false;
};

class KeyListener : public EventListener {
public:
    KeyListener() : EventListener(Type::Key) {}
    static Ptr<KeyListener> create() { return make<KeyListener>(); }

    std::function<void(KeyEvent&)> onKeyPressed;
    std::function<void(KeyEvent&)> onKeyReleased;
};

}  // namespace engine
