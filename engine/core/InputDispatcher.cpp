/*
 * Routes touches, keys and host reports to their handlers, showing each to the recorder, if one is
 * set, before deciding whether it can be delivered. A began touch is offered front to back, and
 * the listeners that accept it are stored in claims_; later phases go to those claims without
 * another search. touches_ keeps the start and last point per touch id while the touch lives.
 * Handlers may change the tree or call back into the dispatcher, so the delivery loops run over
 * local copies.
 */
#include "engine/core/InputDispatcher.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

namespace {

// Reverse of the drawing walk: with children at z -1, 0 and 2 the order is 2, 0, the node's own
// listeners, then -1. A hidden node drops its whole subtree, while a paused one skips its own
// listeners and its children are still visited.
template <class L>
void collectFrontFirst(const Node& node, EventListener::Type type, std::vector<Ptr<L>>& out) {
    if (!node.isVisible()) return;
    const std::vector<Node*>& order = node.drawOrder();
    size_t firstFront = 0;
    while (firstFront < order.size() && order[firstFront]->getLocalZOrder() < 0) ++firstFront;
    for (size_t i = order.size(); i > firstFront; --i) collectFrontFirst(*order[i - 1], type, out);
    if (!node.areListenersPaused()) {
        // The cast below is unchecked: it relies on the type value matching the listener's class.
        for (const Ptr<EventListener>& l : node.getEventListeners())
            if (l->getType() == type && l->isEnabled()) out.push_back(Ptr<L>(static_cast<L*>(l.get())));
    }
    for (size_t i = firstFront; i > 0; --i) collectFrontFirst(*order[i - 1], type, out);
}

// The root counts as under itself; a null node or a null root answers false.
bool isUnder(const Node* node, const Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// A handler earlier in the same dispatch may have removed or disabled a later listener.
bool stillLive(const EventListener& l, const Node* root) { return l.isEnabled() && isUnder(l.getOwner(), root); }

}  // namespace

void InputDispatcher::addListener(const Ptr<EventListener>& listener, Node* node) {
    if (node) node->addEventListener(listener);
}

void InputDispatcher::setRoot(Node* root) {
    if (root == root_) return;
    // Cancel before the switch, so handlers still find the old root in place while they clean up.
    cancelAllTouches();
    root_ = root;
}

template <class L>
std::vector<Ptr<L>> InputDispatcher::activeListenersFrontFirst(EventListener::Type type) const {
    std::vector<Ptr<L>> out;
    if (root_) collectFrontFirst(*root_, type, out);
    return out;
}

// The result points into touches_, so adding or erasing a track can invalidate it; look it up
// again after such a change.
InputDispatcher::TouchTrack* InputDispatcher::track(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const TouchTrack& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void InputDispatcher::began(Touch& touch) {
    for (const Ptr<TouchListener>& l : activeListenersFrontFirst<TouchListener>(EventListener::Type::Touch)) {
        if (!stillLive(*l, root_) || !l->onTouchBegan) continue;
        if (!l->onTouchBegan(touch)) continue;
        claims_.push_back({touch.id, l, Ptr<Node>(l->getOwner())});
        // Only a listener that claimed the touch can swallow it; those in front that claimed
        // without swallowing keep their claims.
        if (l->isSwallowTouches()) break;
    }
}

void InputDispatcher::record(const InputEvent& input) {
    if (recorder_) recorder_->onInput(Director::getInstance().getTotalFrames(), input);
}

void InputDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 designPoint) {
    if (recorder_) record(InputEvent::Touch(phase, id, designPoint));
    deliverTouch(phase, id, designPoint);
}

void InputDispatcher::deliverTouch(TouchPhase phase, int id, Vec2 designPoint) {
    if (blocked_ || !root_) return;
    if (phase == TouchPhase::Began) {
        // A second "began" for a live id means the back end lost the end:
        // cancel the old one (not an input of its own, so not recorded).
        if (track(id)) deliverTouch(TouchPhase::Cancelled, id, track(id)->last);
        // Tracked even if nobody claims it, so later phases are recognised as belonging to a touch
        // that began here.
        touches_.push_back({id, designPoint, designPoint});
        Touch touch{id, designPoint, designPoint, designPoint};
        began(touch);
        return;
    }
    TouchTrack* t = track(id);
    if (!t) return;  // never began here (or was cancelled by a scene change)
    // Built before last is overwritten, so it carries the previous point: began at x 10, moved to
    // 15, then to 20 reports 20 with previous 15 and start 10. It is a copy because the erase
    // below invalidates t.
    const Touch touch{id, designPoint, t->last, t->start};
    t->last = designPoint;

    std::vector<Claim> mine;
    for (const Claim& c : claims_)
        if (c.id == id) mine.push_back(c);
    // Forget a finished touch before its handlers run: one that changes the scene triggers
    // cancelAllTouches(), which would otherwise send cancelled for the same touch as well.
    if (phase != TouchPhase::Moved) {
        claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [id](const Claim& c) { return c.id == id; }),
                      claims_.end());
        touches_.erase(
            std::remove_if(touches_.begin(), touches_.end(), [id](const TouchTrack& tt) { return tt.id == id; }),
            touches_.end());
    }
    for (const Claim& c : mine) {
        // Skips a listener that was removed or moved to another node since the claim. Being
        // disabled is not checked, so a claimer still gets the end of its touch.
        if (c.listener->getOwner() != c.node.get() || !isUnder(c.node.get(), root_)) continue;
        const auto& fn = phase == TouchPhase::Moved   ? c.listener->onTouchMoved
                         : phase == TouchPhase::Ended ? c.listener->onTouchEnded
                                                      : c.listener->onTouchCancelled;
        if (fn) fn(touch);
    }
}

bool InputDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (recorder_) record(InputEvent::Key(key, pressed));
    if (blocked_ || !root_) return false;
    KeyEvent event{key, false};
    // Keys have no claims: a release searches afresh and may reach other listeners than its press
    // did.
    for (const Ptr<KeyListener>& l : activeListenersFrontFirst<KeyListener>(EventListener::Type::Key)) {
        if (!stillLive(*l, root_)) continue;
        const auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (fn) fn(event);
        if (event.handled) break;
    }
    return event.handled;
}

void InputDispatcher::dispatchHostReport(const std::string& name, const std::string& payload) {
    if (recorder_) record(InputEvent::HostReport(name, payload));
    // Reports are not scene input: a transition or a missing scene does not drop them.
    if (hostReports_) hostReports_(name, payload);
}

void InputDispatcher::dispatch(const InputEvent& input) {
    switch (input.kind) {
        case InputEvent::Kind::Touch: dispatchTouch(input.phase, input.id, input.point); break;
        case InputEvent::Kind::Key: dispatchKey(input.key, input.pressed); break;
        case InputEvent::Kind::HostReport: dispatchHostReport(input.name, input.payload); break;
    }
}

void InputDispatcher::postHostReport(MainThreadQueue& queue, std::string name, std::string payload) {
    // The lambda owns both strings because it runs later, and it looks up the Director when it
    // runs, not on the posting thread.
    queue.post([name = std::move(name), payload = std::move(payload)] {
        Director::getInstance().getInputDispatcher().dispatchHostReport(name, payload);
    });
}

void InputDispatcher::cancelAllTouches() {
    // Emptied before any handler runs, so a handler that calls back in cannot cancel the same
    // touches twice.
    std::vector<Claim> claims = std::move(claims_);
    claims_.clear();
    std::vector<TouchTrack> touches = std::move(touches_);
    touches_.clear();
    for (const Claim& c : claims) {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const TouchTrack& t) { return t.id == c.id; });
        const Vec2 at = it != touches.end() ? it->last : Vec2{};
        const Touch touch{c.id, at, at, it != touches.end() ? it->start : at};
        // Ownership is the sole check here, not the root, so claimers in a detached tree are told
        // too.
        if (c.listener->onTouchCancelled && c.listener->getOwner() == c.node.get()) c.listener->onTouchCancelled(touch);
    }
}

}  // namespace engine
