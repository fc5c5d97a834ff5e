#pragma once
// Makes a dialog modal: every touch that reaches the dialog's root (none of
// its own widgets took it) is claimed and swallowed, and every key is
// marked handled after the dialog's own handler ran, so nothing behind a
// dialog reacts to a tap or to the back key.
#include <functional>

#include "engine/core/KeyListener.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

class ModalInput {
public:
    using KeyHandler = std::function<void(KeyCode)>;
    using TouchHandler = std::function<void(const Touch&)>;

    // Binds the two listeners to `root` (they go with it). `onKey` hears each
    // key press; `onTouchEnded` each swallowed touch as it ends (for "close
    // on a tap outside").
    static void attach(Node& root, KeyHandler onKey = {}, TouchHandler onTouchEnded = {});
};

}  // namespace engine
