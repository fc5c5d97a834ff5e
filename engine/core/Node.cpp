/*
 * Keeps the scene tree and works out where a node sits, how it looks and in what order its
 * children draw. Transform and z-order setters just mark a cached matrix or child order as stale;
 * it is rebuilt when next asked for. Adding and removing children go through insertChild and
 * detachChild, which keep handles, parent pointers and arrival stamps in step and send the enter
 * and exit hooks while the tree runs. The base hooks pass the event down to the children, so an
 * override must call them or its subtree misses it.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/DrawContext.h"
#include "engine/core/EventListener.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Global so that a node moved between parents still sorts after older siblings.
uint64_t nextArrival = 1;

// Widened before multiplying and rounded down: 255 leaves the other factor unchanged, and 128 with
// 128 gives 16384 / 255 = 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); }

Color3 multiply(Color3 a, Color3 b) { return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)}; }

template <class Fn>
void forEachSnapshot(const std::vector<Ptr<Node>>& children, Fn fn) {
    // Hooks may add or remove siblings; walk a held copy so none dangles.
    const std::vector<Ptr<Node>> snapshot = children;
    for (const Ptr<Node>& child : snapshot) fn(*child);
}

}  // namespace

Node::Node() = default;

// Children, components and listeners may outlive the node through other handles, so their plain
// back pointers are cleared here. No exit hook or cleanup runs.
Node::~Node() {
    for (const Ptr<Node>& child : children_) child->parent_ = nullptr;
    for (const Ptr<Component>& c : components_) c->owner_ = nullptr;
    for (const Ptr<EventListener>& l : listeners_) l->owner_ = nullptr;
}

// --- transform and look ---

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::markTransformDirty() { transformDirty_ = true; }

uint8_t Node::getDisplayedOpacity() const {
    // The parent's flag decides, not the node's own, and the product stops at the first parent
    // that does not cascade.
    if (parent_ && parent_->cascadeOpacity_) return multiply(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3 Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) return multiply(color_, parent_->getDisplayedColor());
    return color_;
}

// --- tree ---

void Node::addChild(const Ptr<Node>& child) {
    // Keeps the z order the child already has.
    if (child) insertChild(child, child->localZ_);
}

void Node::addChild(const Ptr<Node>& child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(const Ptr<Node>& child, int localZOrder, const std::string& name) {
    if (!child) return;
    // A null child has to be turned away before this call, so this overload ignores it without the
    // log line.
    child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(const Ptr<Node>& child, int localZOrder) {
    if (!child || child.get() == this) {
        logLine("addChild: refused a null child or the node itself");
        return;
    }
    // Walks from this node up to the root; the child must not be on that path, or the upward loops
    // over parent_ would never end.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child.get()) {
            logLine("addChild: refused an ancestor as a child (would make a cycle)");
            return;
        }
    }
    const Ptr<Node> keep = child;  // re-parenting: the old parent may hold the only reference
    // No cleanup, so a moved node keeps its actions and callbacks. This also covers a child
    // already under this node: it is taken out and added again with a new stamp, behind its
    // equal-z siblings.
    if (keep->parent_) keep->removeFromParent(false);
    keep->parent_ = this;
    keep->localZ_ = localZOrder;
    keep->arrival_ = nextArrival++;
    children_.push_back(keep);
    markOrderDirty();
    childrenChanged();
    // The child is fully linked by now, so its hooks can use its parent. If this node's own enter
    // transition is still going on, the second hook comes later, with the parent's.
    if (running_) {
        keep->onEnter();
        if (enterFinished_) keep->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    // Holds the child through the hooks and the erase, since the list may have the last reference.
    const Ptr<Node> keep = children_[index];
    // The exit hooks run while parent_ is still set, so they can still reach the tree above.
    if (keep->running_) {
        keep->onExitTransitionDidStart();
        keep->onExit();
    }
    if (cleanup) keep->cleanup();
    // The hooks above may have changed the child list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), keep);
    // Not found means that a hook has already taken the child out.
    if (it != children_.end()) children_.erase(it);
    keep->parent_ = nullptr;
    markOrderDirty();
    childrenChanged();
}

// Works from the back and reads the size anew each turn, so children that a hook adds or removes
// on the way are accounted for.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // If the parent held the last reference, this node is destroyed during the call; nothing may
    // touch its members afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    for (const Ptr<Node>& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const Ptr<Node>& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (localZ_ == z) return;
    localZ_ = z;
    // arrival_ stays as it was, so among siblings of the new z the node sorts by when it was
    // added, not by when its z changed.
    if (parent_) parent_->markOrderDirty();
}

// Returns the cache itself, which the next rebuild overwrites; code that may change the tree while
// looping should take childrenInDrawOrder, which copies the pointers.
const std::vector<Node*>& Node::drawOrder() const {
    if (orderDirty_ || drawOrder_.size() != children_.size()) {
        drawOrder_.clear();
        for (const Ptr<Node>& c : children_) drawOrder_.push_back(c.get());
        // Stamps are unique, so ties in z are fully decided and an unstable sort is enough.
        std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* l, const Node* r) {
            if (l->localZ_ != r->localZ_) return l->localZ_ < r->localZ_;
            return l->arrival_ < r->arrival_;
        });
        orderDirty_ = false;
    }
    return drawOrder_;
}

std::vector<Node*> Node::childrenInDrawOrder() const { return drawOrder(); }

// --- spaces ---

Affine Node::nodeToParentTransform() const {
    if (transformDirty_) {
        // Clockwise degrees in a y-up space.
        const float rad = rotation_ * std::numbers::pi_v<float> / 180.f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        Affine m;
        m.a = cs * scaleX_;
        m.b = -sn * scaleX_;
        m.c = sn * scaleY_;
        m.d = cs * scaleY_;
        const Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
        // Places the anchor point, not the corner, at position_. A 100 x 50 node at (200, 100)
        // with anchor (0.5, 0.5), scale 2 and no rotation gets tx = 200 - 2 * 50 = 100 and ty =
        // 100 - 2 * 25 = 50.
        m.tx = position_.x - (m.a * anchorPx.x + m.c * anchorPx.y);
        m.ty = position_.y - (m.b * anchorPx.x + m.d * anchorPx.y);
        localTransform_ = m;
        transformDirty_ = false;
    }
    return localTransform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each parent goes on the left, so the node's own transform is applied first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

namespace {

// Axis-aligned hull of a w x h rectangle under `m`.
Rect hull(const Affine& m, Size size) {
    // Rotation can make any corner the outermost. A 100 x 50 node at the origin, anchor (0, 0),
    // turned 90 degrees has corners (0, 0), (0, -100), (50, -100) and (50, 0), so its box starts
    // at (0, -100) and measures 50 x 100.
    const Vec2 corners[4] = {m.apply({0, 0}), m.apply({size.width, 0}), m.apply({size.width, size.height}),
                             m.apply({0, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect{{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // namespace

Rect Node::getBoundingBox() const { return hull(nodeToParentTransform(), contentSize_); }

Rect Node::getBoundingBoxIn(const Node& space) const {
    // The matrices are joined before the one hull is taken; a hull of a hull would grow under
    // rotation.
    return hull(space.worldToNodeTransform() * nodeToWorldTransform(), contentSize_);
}

float Node::getWorldScaleX() const {
    float s = scaleX_;
    for (const Node* p = parent_; p; p = p->parent_) s *= p->scaleX_;
    return s;
}

float Node::getWorldScaleY() const {
    float s = scaleY_;
    for (const Node* p = parent_; p; p = p->parent_) s *= p->scaleY_;
    return s;
}

// --- cleanup (the action and scheduler members live in NodeScheduling.cpp) ---

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachSnapshot(children_, [](Node& c) { c.cleanup(); });
}

// --- components ---

void Node::addComponent(const Ptr<Component>& c) {
    if (!c) return;
    // Leaves the former owner first, as owner_ can name just one node.
    if (c->owner_ && c->owner_ != this) c->owner_->removeComponent(c->getName());
    removeComponent(c->getName());  // one component per name
    c->owner_ = this;
    components_.push_back(c);
}

Component* Node::getComponent(const std::string& name) const {
    for (const Ptr<Component>& c : components_)
        if (c->getName() == name) return c.get();
    return nullptr;
}

void Node::removeComponent(const std::string& name) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const Ptr<Component>& c) { return c->getName() == name; });
    if (it == components_.end()) return;
    (*it)->owner_ = nullptr;
    components_.erase(it);
}

// --- life cycle ---

void Node::onEnter() {
    // Set before the walk: a child added by a hook is missing from the snapshot, but insertChild
    // sees the flag and enters it.
    running_ = true;
    forEachSnapshot(children_, [](Node& c) { c.onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    enterFinished_ = true;
    forEachSnapshot(children_, [](Node& c) { c.onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachSnapshot(children_, [](Node& c) { c.onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so a child added by an exit hook is not entered.
    running_ = false;
    enterFinished_ = false;
    forEachSnapshot(children_, [](Node& c) { c.onExit(); });
}

// --- input ---

void Node::pauseListeners(bool recursive) {
    // The flag is stored per node, so a child added later does not take it over.
    listenersPaused_ = true;
    if (recursive)
        for (const Ptr<Node>& c : children_) c->pauseListeners(true);
}

void Node::resumeListeners(bool recursive) {
    listenersPaused_ = false;
    if (recursive)
        for (const Ptr<Node>& c : children_) c->resumeListeners(true);
}

void Node::addEventListener(const Ptr<EventListener>& listener) {
    if (!listener) return;
    if (listener->owner_ && listener->owner_ != this) listener->owner_->removeEventListener(listener.get());
    // Already bound here; adding it twice would list it twice.
    if (listener->owner_ == this) return;
    listener->owner_ = this;
    listeners_.push_back(listener);
}

void Node::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    (*it)->owner_ = nullptr;
    listeners_.erase(it);
}

void Node::removeAllEventListeners() {
    for (const Ptr<EventListener>& l : listeners_) l->owner_ = nullptr;
    listeners_.clear();
}

// --- drawing and copying ---

void Node::draw(DrawContext& ctx) const { (void)ctx; }

Ptr<Node> Node::clone() const {
    Ptr<Node> copy = make<Node>();
    copyPropertiesTo(*copy);
    return copy;
}

// Writes the fields directly, so an overridden setContentSize is not called and the matrix must be
// marked stale by hand. Listeners and running state are not copied.
void Node::copyPropertiesTo(Node& other) const {
    other.position_ = position_;
    other.anchor_ = anchor_;
    other.contentSize_ = contentSize_;
    other.scaleX_ = scaleX_;
    other.scaleY_ = scaleY_;
    other.rotation_ = rotation_;
    other.visible_ = visible_;
    other.opacity_ = opacity_;
    other.cascadeOpacity_ = cascadeOpacity_;
    other.color_ = color_;
    other.cascadeColor_ = cascadeColor_;
    other.name_ = name_;
    other.tag_ = tag_;
    other.userText_ = userText_;
    other.localZ_ = localZ_;
    other.markTransformDirty();
    // A component whose clone gives null, the default, is left out of the copy.
    for (const Ptr<Component>& c : components_)
        if (Ptr<Component> cc = c->clone()) other.addComponent(cc);
    // Insertion order is kept, so equal-z siblings keep their relative order.
    for (const Ptr<Node>& c : children_) other.addChild(c->clone(), c->localZ_);
}

}  // namespace engine
