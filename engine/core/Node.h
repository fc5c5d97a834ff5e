#pragma once
// The scene-graph node. A node owns its children (counted handles); its
// parent pointer is plain. Actions and scheduled callbacks belong to a node
// and stop when it is told to stop or is cleaned up; a removed node that is
// still held somewhere stays valid, it just no longer runs or draws.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Component;
class EventListener;
struct DrawContext;

class Node : public Ref {
public:
    Node();
    ~Node() override;
    static Ptr<Node> create() { return make<Node>(); }

    // --- transform and look ---
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a);
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s);
    float getScale() const { return scaleX_; }  // x scale, as a uniform answer
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    void setScaleX(float s);
    void setScaleY(float s);
    float getRotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float degrees);
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t getOpacity() const { return opacity_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getDisplayedOpacity() const;  // product with cascading ancestors
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    Color3 getColor() const { return color_; }
    void setColor(Color3 c) { color_ = c; }
    Color3 getDisplayedColor() const;  // product with cascading ancestors
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }

    // --- identity ---
    const std::string& getName() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& getUserText() const { return userText_; }  // extension data
    void setUserText(std::string t) { userText_ = std::move(t); }

    // --- tree ---
    void addChild(const Ptr<Node>& child);
    void addChild(const Ptr<Node>& child, int localZOrder);
    void addChild(const Ptr<Node>& child, int localZOrder, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    // Children in drawing order: ascending z, ties in insertion order.
    std::vector<Node*> childrenInDrawOrder() const;
    bool isRunning() const { return running_; }  // in the running scene's tree

    // --- spaces ---
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // Axis-aligned box of the content rect in the parent's space.
    Rect getBoundingBox() const;
    // The same box measured in another node's space (e.g. the layout root).
    Rect getBoundingBoxIn(const Node& space) const;
    // Scale on screen: product of the scales of this node and its ancestors.
    float getWorldScaleX() const;
    float getWorldScaleY() const;

    // --- actions (engine/actions) ---
    Action* runAction(const Ptr<Action>& action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- scheduler (engine/core/Scheduler) ---
    // Per-frame callback under a key, given the frame delta. Registering an
    // existing key replaces it.
    void schedule(std::function<void(float)> fn, const std::string& key);
    // Repeating callback every `interval` seconds (0 = every frame).
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    // One shot after `delay` seconds; delay 0 runs on the next scheduler tick.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Stops actions and callbacks of this node and all descendants.
    virtual void cleanup();

    // --- components ---
    void addComponent(const Ptr<Component>& c);
    Component* getComponent(const std::string& name) const;
    void removeComponent(const std::string& name);
    const std::vector<Ptr<Component>>& getComponents() const { return components_; }

    // --- life cycle (scene entering and leaving) ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();

    // --- input ---
    // Pause/resume the event listeners bound to this node (and its subtree).
    void pauseListeners(bool recursive = true);
    void resumeListeners(bool recursive = true);
    bool areListenersPaused() const { return listenersPaused_; }
    // Listeners live on their node, so they go when the node goes; the
    // InputDispatcher finds them by walking the running scene.
    void addEventListener(const Ptr<EventListener>& listener);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    const std::vector<Ptr<EventListener>>& getEventListeners() const { return listeners_; }

    // --- drawing (render back ends walk the tree; nodes only describe) ---
    // Emit this node's own content (not its children) into ctx.list, using
    // ctx's world transform, colour and opacity. A plain node draws nothing.
    virtual void draw(DrawContext& ctx) const;
    // Deep copy of this node and its children (names, tags, look, user text,
    // components); actions and callbacks are not copied.
    virtual Ptr<Node> clone() const;
    // A stable insertion stamp for ties in z order.
    uint64_t orderOfArrival() const { return arrival_; }
    // Cached drawing order of the children (see childrenInDrawOrder).
    const std::vector<Node*>& drawOrder() const;
    // The enter transition of this node has finished (it is fully on stage).
    bool isEnterTransitionFinished() const { return enterFinished_; }

protected:
    void copyPropertiesTo(Node& other) const;
    virtual void childrenChanged() {}
    void markTransformDirty();

private:
    void insertChild(const Ptr<Node>& child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    void markOrderDirty() { orderDirty_ = true; }

    Vec2 position_{};
    Vec2 anchor_{0, 0};
    Size contentSize_{};
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3 color_{};
    bool cascadeColor_ = false;
    std::string name_;
    int tag_ = -1;
    std::string userText_;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<Ptr<Component>> components_;
    std::vector<Ptr<EventListener>> listeners_;
    bool running_ = false;
    bool enterFinished_ = false;
    bool listenersPaused_ = false;
    mutable std::vector<Node*> drawOrder_;
    mutable bool orderDirty_ = false;
    mutable Affine localTransform_;
    mutable bool transformDirty_ = true;
};

// A per-frame code component (for example one that makes a node follow another).
class Component : public Ref {
public:
    explicit Component(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const { return name_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    Node* getOwner() const { return owner_; }
    virtual void update(float dt) { (void)dt; }
    virtual Ptr<Component> clone() const { return nullptr; }

private:
    friend class Node;
    std::string name_;
    bool enabled_ = true;
    Node* owner_ = nullptr;
};

}  // namespace engine
