#include <gtest/gtest.h>

#include "engine/actions/MoveActions.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TrackedNode.h"

using namespace engine;

namespace {

using enginetest::TrackedNode;

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

struct ConversionCase {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Vec2 nodePoint;
    Vec2 worldPoint;
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Guards the transform order (anchor, scale, clockwise rotation, position)
// that every board position and touch conversion relies on.
TEST_P(ConversionTest, NodePointMapsToWorldAndBack) {
    const ConversionCase& c = GetParam();
    Ptr<Node> n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    expectNear(n->convertToWorldSpace(c.nodePoint), c.worldPoint);
    expectNear(n->convertToNodeSpace(c.worldPoint), c.nodePoint);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, ConversionTest,
    ::testing::Values(ConversionCase{"translate", {100, 50}, {0, 0}, {0, 0}, 1, 1, 0, {3, 4}, {103, 54}},
                      ConversionCase{"anchor centre", {100, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 0, {0, 0}, {90, 45}},
                      ConversionCase{"scale about anchor", {0, 0}, {0.5f, 0.5f}, {20, 10}, 2, 3, 0, {20, 10}, {20, 15}},
                      ConversionCase{"clockwise rotation", {0, 0}, {0, 0}, {0, 0}, 2, 2, 90, {1, 0}, {0, -2}},
                      ConversionCase{"negative x mirrors", {50, 0}, {0, 0}, {0, 0}, -1, 1, 0, {10, 5}, {40, 5}},
                      ConversionCase{"rotate about anchor", {10, 10}, {1, 0}, {10, 0}, 1, 1, 90, {0, 0}, {10, 20}}),
    [](const auto& info) {
        std::string s = info.param.what;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

// A child's world point must compose every ancestor's transform (board
// inside a scaled layout inside a layer).
TEST(NodeSpaces, NestedConversionAndWorldScale) {
    Ptr<Node> parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(0.5f);
    Ptr<Node> child = Node::create();
    child->setPosition(20, 0);
    child->setRotation(90);
    child->setScale(3, -2);
    parent->addChild(child);
    expectNear(child->convertToWorldSpace({10, 0}), {110, 85});
    expectNear(child->convertToNodeSpace({110, 85}), {10, 0});
    EXPECT_FLOAT_EQ(child->getWorldScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(child->getWorldScaleY(), -1.f);
}

// The bounding box is the axis-aligned hull after rotation and anchor,
// in the parent's space.
TEST(NodeSpaces, BoundingBoxOfRotatedAnchoredNode) {
    Ptr<Node> n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(10, 20);
    n->setRotation(90);
    const Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.minX(), -15, 1e-3f);
    EXPECT_NEAR(box.minY(), -30, 1e-3f);
    EXPECT_NEAR(box.size.width, 50, 1e-3f);
    EXPECT_NEAR(box.size.height, 100, 1e-3f);

    // Measured from a scaled ancestor's parent (goal icon width in layout-root space).
    Ptr<Node> root = Node::create(), panel = Node::create();
    root->addChild(panel);
    panel->setPosition(1000, 0);
    panel->setScale(2);
    panel->addChild(n);
    const Rect inRoot = n->getBoundingBoxIn(*root);
    EXPECT_NEAR(inRoot.minX(), 970, 1e-3f);
    EXPECT_NEAR(inRoot.size.width, 100, 1e-3f);
    EXPECT_NEAR(inRoot.size.height, 200, 1e-3f);
}

std::vector<std::string> namesInDrawOrder(const Node& parent) {
    std::vector<std::string> names;
    for (Node* n : parent.childrenInDrawOrder()) names.push_back(n->getName());
    return names;
}

// Items re-sort on every fall; equal z must keep insertion order and a
// changed z must take effect at once.
TEST(NodeTree, DrawOrderByZThenInsertion) {
    Ptr<Node> parent = Node::create();
    parent->addChild(Node::create(), 1, "a");
    parent->addChild(Node::create(), 0, "b");
    parent->addChild(Node::create(), 1, "c");
    parent->addChild(Node::create(), -1, "d");
    EXPECT_EQ(namesInDrawOrder(*parent), (std::vector<std::string>{"d", "b", "a", "c"}));
    parent->getChildByName("a")->setLocalZOrder(5);
    EXPECT_EQ(namesInDrawOrder(*parent), (std::vector<std::string>{"d", "b", "c", "a"}));
    parent->getChildByName("a")->setLocalZOrder(1);  // back to the tie: insertion order decides again
    EXPECT_EQ(namesInDrawOrder(*parent), (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST(NodeTree, LookupByNameAndTag) {
    Ptr<Node> parent = Node::create();
    Ptr<Node> a = Node::create();
    a->setTag(7);
    parent->addChild(a, 0, "a");
    EXPECT_EQ(parent->getChildByName("a"), a.get());
    EXPECT_EQ(parent->getChildByTag(7), a.get());
    EXPECT_EQ(parent->getChildByName("zz"), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
}

struct CascadeCase {
    bool cascadeParent;
    uint8_t parentOpacity, childOpacity, expected;
};

class CascadeOpacityTest : public ::testing::TestWithParam<CascadeCase> {};

// Fading a goal panel must fade its icons only where cascading is on.
TEST_P(CascadeOpacityTest, DisplayedOpacity) {
    const CascadeCase& c = GetParam();
    Ptr<Node> parent = Node::create();
    parent->setOpacity(c.parentOpacity);
    parent->setCascadeOpacityEnabled(c.cascadeParent);
    Ptr<Node> child = Node::create();
    child->setOpacity(c.childOpacity);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CascadeOpacityTest,
                         ::testing::Values(CascadeCase{true, 0, 255, 0}, CascadeCase{true, 255, 100, 100},
                                           CascadeCase{true, 51, 255, 51}, CascadeCase{false, 0, 200, 200},
                                           CascadeCase{true, 128, 128, 64}));

// The chain stops at the first ancestor that does not cascade.
TEST(NodeLook, CascadeStopsAtNonCascadingAncestor) {
    Ptr<Node> top = Node::create(), mid = Node::create(), leaf = Node::create();
    top->setOpacity(0);
    top->setCascadeOpacityEnabled(true);
    top->setColor({0, 0, 0});
    mid->setColor({255, 0, 255});
    mid->setCascadeColorEnabled(true);
    top->addChild(mid);
    mid->addChild(leaf);
    leaf->setColor({100, 200, 255});
    EXPECT_EQ(mid->getDisplayedOpacity(), 0);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);  // mid does not cascade opacity
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3{100, 0, 255}));
    EXPECT_EQ(mid->getDisplayedColor(), (Color3{255, 0, 255}));  // top does not cascade colour
}

// Items that left the board stay valid while something holds them; a node
// only its parent held goes with the removal (no leak, no dangling).
TEST(NodeLifetime, RemovedNodeLivesExactlyAsLongAsItsHolders) {
    bool heldDied = false, unheldDied = false;
    Ptr<Node> parent = Node::create();
    Ptr<Node> held = make<TrackedNode>(&heldDied);
    parent->addChild(held);
    parent->addChild(make<TrackedNode>(&unheldDied), 0, "unheld");

    parent->removeChild(parent->getChildByName("unheld"));
    EXPECT_TRUE(unheldDied);

    held->removeFromParent();
    EXPECT_FALSE(heldDied);
    EXPECT_EQ(held->getParent(), nullptr);
    held->setPosition(5, 5);  // still usable under ASan
    Ptr<Node> other = Node::create();
    other->addChild(held);
    EXPECT_EQ(held->getParent(), other.get());
    held.reset();
    EXPECT_FALSE(heldDied);  // the new parent holds it
    other.reset();
    EXPECT_TRUE(heldDied);
}

// Re-parenting a node whose old parent held the only reference must not
// destroy it mid-move.
TEST(NodeLifetime, ReparentingKeepsTheOnlyReference) {
    bool died = false;
    Ptr<Node> from = Node::create(), to = Node::create();
    from->addChild(make<TrackedNode>(&died), 0, "item");
    Node* item = from->getChildByName("item");
    to->addChild(Ptr<Node>(item), 3);
    EXPECT_FALSE(died);
    EXPECT_TRUE(from->getChildren().empty());
    EXPECT_EQ(item->getParent(), to.get());
    EXPECT_EQ(item->getLocalZOrder(), 3);
}

// A parent that dies first must not leave children pointing at it.
TEST(NodeLifetime, ChildOutlivingParentHasNoParent) {
    Ptr<Node> child = Node::create();
    {
        Ptr<Node> parent = Node::create();
        parent->addChild(child);
    }
    EXPECT_EQ(child->getParent(), nullptr);
}

class Follow : public Component {
public:
    Follow() : Component("FollowComponent") {}
    int offset = 0;
    Ptr<Component> clone() const override {
        auto c = make<Follow>();
        c->offset = offset;
        return c;
    }
};

// Effect models are copied for every use: the copy must carry names, tags,
// look, user text, components and children, and be independent.
TEST(NodeClone, DeepCopyIsIndependent) {
    Ptr<Node> model = Node::create();
    model->setName("model");
    model->setTag(13398);
    model->setUserText("edge:top");
    model->setPosition(3, 4);
    model->setScale(-1, 2);
    model->setOpacity(90);
    model->setCascadeOpacityEnabled(true);
    auto follow = make<Follow>();
    follow->offset = 9;
    model->addComponent(follow);
    Ptr<Node> kid = Node::create();
    model->addChild(kid, 4, "kid");
    model->addChild(Node::create(), 4, "kid2");
    kid->addChild(Node::create(), -2, "grandkid");

    Ptr<Node> copy = model->clone();
    EXPECT_EQ(copy->getName(), "model");
    EXPECT_EQ(copy->getTag(), 13398);
    EXPECT_EQ(copy->getUserText(), "edge:top");
    EXPECT_EQ(copy->getPosition(), (Vec2{3, 4}));
    EXPECT_EQ(copy->getScaleX(), -1);
    EXPECT_EQ(copy->getOpacity(), 90);
    EXPECT_TRUE(copy->isCascadeOpacityEnabled());
    auto* copiedFollow = dynamic_cast<Follow*>(copy->getComponent("FollowComponent"));
    ASSERT_NE(copiedFollow, nullptr);
    EXPECT_NE(copiedFollow, follow.get());
    EXPECT_EQ(copiedFollow->offset, 9);
    EXPECT_EQ(copiedFollow->getOwner(), copy.get());
    EXPECT_EQ(namesInDrawOrder(*copy), (std::vector<std::string>{"kid", "kid2"}));
    Node* copiedKid = copy->getChildByName("kid");
    ASSERT_NE(copiedKid, nullptr);
    EXPECT_NE(copiedKid, kid.get());
    EXPECT_EQ(copiedKid->getLocalZOrder(), 4);
    ASSERT_NE(copiedKid->getChildByName("grandkid"), nullptr);
    EXPECT_EQ(copiedKid->getChildByName("grandkid")->getLocalZOrder(), -2);

    copiedKid->setName("changed");
    EXPECT_EQ(kid->getName(), "kid");
}

class HookLog : public Node {
public:
    HookLog(std::string n, std::vector<std::string>* log) : log_(log) { setName(std::move(n)); }
    void onEnter() override {
        Node::onEnter();
        log_->push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log_->push_back(getName() + ".entered");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        log_->push_back(getName() + ".exitStart");
    }
    void onExit() override {
        Node::onExit();
        log_->push_back(getName() + ".exit");
    }

private:
    std::vector<std::string>* log_;
};

class NodeLifeCycle : public enginetest::EngineFixture {};

// Dialogs rely on their enter hooks when added to the running scene, and on
// exit hooks when removed; nodes off stage get none.
TEST_F(NodeLifeCycle, HooksFollowTheRunningScene) {
    std::vector<std::string> log;
    Ptr<Node> dialog = make<HookLog>("dialog", &log);
    dialog->addChild(make<HookLog>("button", &log));
    Ptr<Node> offStage = Node::create();
    offStage->addChild(dialog);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(dialog->isRunning());

    auto scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    dialog->removeFromParent();
    scene->addChild(dialog);
    EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "dialog.enter", "button.entered", "dialog.entered"}));
    EXPECT_TRUE(dialog->getChildren()[0]->isRunning());

    log.clear();
    dialog->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"button.exitStart", "dialog.exitStart", "button.exit", "dialog.exit"}));
    EXPECT_FALSE(dialog->isRunning());
}

// Adding an ancestor as a child would make a cycle that never frees; it is
// refused with a log line.
TEST_F(NodeLifeCycle, RefusesCycles) {
    Ptr<Node> a = Node::create(), b = Node::create();
    a->addChild(b);
    b->addChild(a);
    b->addChild(b);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_TRUE(b->getChildren().empty());
    EXPECT_EQ(logs.size(), 2u);
}

// Level tear-down removes nodes with cleanup: their actions and callbacks
// (and their children's) must stop; a plain re-parenting removal must not.
TEST_F(NodeLifeCycle, RemovalWithCleanupStopsSubtreeActionsAndCallbacks) {
    HeadlessApp app;
    Ptr<Node> board = Node::create();
    Ptr<Node> kept = Node::create(), cleaned = Node::create(), grandchild = Node::create();
    board->addChild(kept);
    board->addChild(cleaned);
    cleaned->addChild(grandchild);
    int calls = 0;
    for (Node* n : {kept.get(), cleaned.get(), grandchild.get()}) {
        n->runAction(MoveBy::create(1, {60, 0}));
        n->schedule([&](float) { ++calls; }, "tick");
    }
    app.step(1);
    EXPECT_EQ(calls, 3);

    kept->removeFromParent(false);
    cleaned->removeFromParent(true);
    app.step(59);
    EXPECT_EQ(calls, 3 + 59);
    EXPECT_NEAR(kept->getPositionX(), 60, 1e-3f);
    EXPECT_NEAR(cleaned->getPositionX(), 1, 1e-3f);
    EXPECT_NEAR(grandchild->getPositionX(), 1, 1e-3f);
    EXPECT_FALSE(grandchild->isScheduled("tick"));
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 0);
}

}  // namespace
