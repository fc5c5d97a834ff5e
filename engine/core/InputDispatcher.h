#pragma once
// Delivers touches and keys to the listeners of the running scene, the one
// seam through which a player, a test or a replay drives the game. Front-most
// first (reverse drawing order); a listener is skipped when its node is
// hidden (itself or an ancestor), paused, or not under the root. A touch
// goes to the listeners that claimed it in its began phase, even if they
// were hidden later; a claimer whose node left the tree gets nothing more.
#include <vector>

#include "engine/core/KeyListener.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

class InputDispatcher {
public:
    // Binds a listener to a node (the node owns it).
    void addListener(const Ptr<EventListener>& listener, Node* node);

    // What receives events; the Director sets its running scene. Changing
    // the root cancels the touches in progress.
    void setRoot(Node* root);
    Node* getRoot() const { return root_; }
    // While blocked (scene transitions) new touches and keys are dropped.
    void setBlocked(bool on) { blocked_ = on; }
    bool isBlocked() const { return blocked_; }

    // `designPoint` in design coordinates (origin bottom-left).
    void dispatchTouch(TouchPhase phase, int id, Vec2 designPoint);
    // Answers whether some listener marked the key handled.
    bool dispatchKey(KeyCode key, bool pressed = true);
    // Sends cancelled to every claimer and forgets all touches.
    void cancelAllTouches();

private:
    struct Claim {
        int id;
        Ptr<TouchListener> listener;
        Ptr<Node> node;  // keeps the node valid while its listener runs
    };
    struct TouchTrack {
        int id;
        Vec2 start;
        Vec2 last;
    };

    template <class L>
    std::vector<Ptr<L>> activeListenersFrontFirst(EventListener::Type type) const;
    void began(Touch& touch);
    TouchTrack* track(int id);

    Node* root_ = nullptr;
    bool blocked_ = false;
    std::vector<Claim> claims_;
    std::vector<TouchTrack> touches_;
};

}  // namespace engine
