// The three motion pieces the stock actions lack, played through the
// Director at the fixed step as a screen plays them: the coin arc, the
// follower and the on-demand decoration timeline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/actions/ActionEase.h"
#include "engine/actions/MoveActions.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodePath.h"
#include "game/ui/ComFollow.h"
#include "game/ui/ExNode.h"
#include "game/ui/ParabolicSpline1To.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Node;
using engine::Ptr;
using engine::Vec2;

class MotionTest : public enginetest::EngineFixture {
protected:
    MotionTest() : EngineFixture("plimbo_motion_") {}

    void SetUp() override {
        EngineFixture::SetUp();
        engine::LayoutLoader::clearCache();
        app = std::make_unique<engine::HeadlessApp>();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        app->step();
    }

    void TearDown() override {
        scene.reset();
        app.reset();
        engine::LayoutLoader::clearCache();
        EngineFixture::TearDown();
    }

    Ptr<Node> addNode(Vec2 at = {0, 0}) {
        Ptr<Node> n = Node::create();
        n->setPosition(at);
        scene->addChild(n);
        return n;
    }

    std::unique_ptr<engine::HeadlessApp> app;
    Ptr<engine::Scene> scene;
};

// --- ParabolicSpline1To -----------------------------------------------------

// The arc must pass through both ends with its vertex exactly at the apex
// height, or coins overshoot the coin bar or jump at the end.
TEST_F(MotionTest, ArcPassesThroughBothEndsWithItsVertexAtTheApex) {
    struct Case {
        Vec2 start, end;
        float apex;
    };
    for (const Case& c :
         {Case{{100, 400}, {600, 1200}, 200}, Case{{600, 300}, {50, 900}, 100}, Case{{0, 1000}, {700, 100}, 1200}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.start.x << "," << c.start.y << " apex " << c.apex);
        auto arc = ParabolicSpline1To::create(1.f, c.start, c.end, c.apex);
        EXPECT_NEAR(arc->pointAt(0).x, c.start.x, 1e-3);
        EXPECT_NEAR(arc->pointAt(0).y, c.start.y, 1e-2);
        EXPECT_EQ(arc->pointAt(1), c.end);
        // The extreme y over the path is the apex height.
        float extreme = c.start.y;
        for (int i = 0; i <= 1000; ++i) {
            const float y = arc->pointAt(i / 1000.f).y;
            extreme = c.apex < c.start.y ? std::min(extreme, y) : std::max(extreme, y);
        }
        EXPECT_NEAR(extreme, c.apex, 0.5f);
    }
}

// An end level with the apex is the vertex itself: the coin arrives
// moving flat, with zero slope.
TEST_F(MotionTest, EndLevelWithTheApexArrivesFlat) {
    auto arc = ParabolicSpline1To::create(1.f, {0, 500}, {400, 100}, 100);
    const Vec2 a = arc->pointAt(0.999f), b = arc->pointAt(0.9999f);
    EXPECT_NEAR((b.y - a.y) / (b.x - a.x), 0.f, 1e-2);
    EXPECT_LT(arc->pointAt(0.5f).y, 500.f);
}

// A vertical move goes at constant speed to the apex height and back:
// with both ends at 0 and the apex at 50, up for the first half, down after.
TEST_F(MotionTest, VerticalMoveRisesForTheFirstHalfThenFalls) {
    auto arc = ParabolicSpline1To::create(1.f, {30, 0}, {30, 0}, 50);
    EXPECT_FLOAT_EQ(arc->pointAt(0.25f).y, 25.f);
    EXPECT_FLOAT_EQ(arc->pointAt(0.5f).y, 50.f);
    EXPECT_FLOAT_EQ(arc->pointAt(0.75f).y, 25.f);
    EXPECT_EQ(arc->pointAt(1.f), (Vec2{30, 0}));
    for (float t : {0.1f, 0.6f}) EXPECT_FLOAT_EQ(arc->pointAt(t).x, 30.f);
}

// An apex between the two heights (or level with the start) has no such
// parabola; the move must still end where it should, never at NaN.
TEST_F(MotionTest, ApexWithNoParabolaStillMovesToTheEnd) {
    for (float apex : {300.f, 100.f}) {
        auto arc = ParabolicSpline1To::create(1.f, {0, 100}, {200, 500}, apex);
        for (int i = 0; i <= 10; ++i) {
            const Vec2 p = arc->pointAt(i / 10.f);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "apex " << apex << " t " << i / 10.f;
        }
        EXPECT_EQ(arc->pointAt(1.f), (Vec2{200, 500}));
    }
}

// Played by the Director inside the sine ease-in, as the coin flight is:
// the node dips below its start, then lands exactly on the end.
TEST_F(MotionTest, EasedArcOnANodeDipsAndLandsExactly) {
    Ptr<Node> coin = addNode({100, 600});
    auto arc = ParabolicSpline1To::create(0.5f, {100, 600}, {600, 1200}, 550);
    coin->runAction(engine::EaseAction::create(engine::Ease::SineIn, arc));
    float lowest = 600;
    for (int i = 0; i < 40; ++i) {
        app->step();
        lowest = std::min(lowest, coin->getPosition().y);
    }
    EXPECT_LT(lowest, 600.f);
    EXPECT_GE(lowest, 549.f);
    EXPECT_EQ(coin->getPosition(), (Vec2{600, 1200}));
}

// A reversed arc is the same curve walked the other way.
TEST_F(MotionTest, ReverseWalksTheSameArcBack) {
    auto arc = ParabolicSpline1To::create(1.f, {0, 400}, {300, 900}, 200);
    auto back = engine::ptr_cast<ParabolicSpline1To>(arc->reverse());
    ASSERT_NE(back, nullptr);
    for (float t : {0.2f, 0.5f, 0.8f}) {
        EXPECT_NEAR(back->pointAt(t).x, arc->pointAt(1 - t).x, 1e-2);
        EXPECT_NEAR(back->pointAt(t).y, arc->pointAt(1 - t).y, 1e-1);
    }
}

// --- ComFollow ----------------------------------------------------------------

// An effect rides on a moving item at a fixed offset, frame by frame; when
// the target is cleared (or the component disabled) it stays put.
TEST_F(MotionTest, FollowerKeepsItsDisplacementWhileTheTargetMoves) {
    Ptr<Node> item = addNode({100, 100});
    Ptr<Node> effect = addNode();
    auto follow = ComFollow::create();
    follow->setTarget(item.get());
    follow->setDisplacement({10, -20});
    effect->addComponent(follow);
    EXPECT_STREQ(follow->getName().c_str(), "FollowComponent");

    item->runAction(engine::MoveBy::create(0.5f, {300, 0}));
    for (int i = 0; i < 10; ++i) {
        app->step();
        EXPECT_EQ(effect->getPosition(), item->getPosition() + Vec2(10, -20)) << "frame " << i;
    }

    follow->setTarget(nullptr);
    const Vec2 left = effect->getPosition();
    item->setPosition({0, 0});
    app->step(3);
    EXPECT_EQ(effect->getPosition(), left);

    follow->setTarget(item.get());
    follow->setEnabled(false);
    app->step();
    EXPECT_EQ(effect->getPosition(), left);
}

// A target that leaves the scene while followed must not leave the
// follower reading freed memory (the sanitizer build would catch it).
TEST_F(MotionTest, FollowerOutlivesItsTarget) {
    Ptr<Node> effect = addNode();
    auto follow = ComFollow::create();
    {
        Ptr<Node> item = addNode({40, 50});
        follow->setTarget(item.get());
        effect->addComponent(follow);
        item->removeFromParent();
    }
    app->step();
    EXPECT_EQ(effect->getPosition(), (Vec2{40, 50}));
}

// --- ExNode -----------------------------------------------------------------

constexpr const char* kFlag = R"({"root": {"children": [{"name": "cloth"}]},
    "timeline": {"duration": 10, "tracks": {"cloth": {"rotation": [{"frame": 0, "value": 0},
                                                                   {"frame": 10, "value": 90}]}}}})";

// The map asks every refresh; a decoration already playing must not jump
// back to frame 0, and one kept still starts looping from frame 0.
TEST_F(MotionTest, RunTimeLineStartsAStillDecorationOnceAndLeavesAPlayingOneAlone) {
    writeText("flag.csb", kFlag);
    writeText("segment.csb", R"({"root": {"children": [
        {"kind": "Layout", "name": "still", "file": "flag.csb", "tag": 5, "autoPlay": false},
        {"kind": "Layout", "name": "waving", "file": "flag.csb", "tag": 6}]}})");
    Ptr<Node> segment = engine::LayoutLoader::load("segment.csb").root;
    ASSERT_TRUE(segment);
    scene->addChild(segment);
    app->step(4);

    ExNode still(engine::findChildByPath(segment.get(), "still"));
    ExNode waving(engine::findChildByPath(segment.get(), "waving"));
    ASSERT_TRUE(still.hasTimeline());
    ASSERT_TRUE(waving.hasTimeline());
    Node* stillCloth = engine::findChildByPath(segment.get(), "still/cloth");
    Node* wavingCloth = engine::findChildByPath(segment.get(), "waving/cloth");
    EXPECT_EQ(stillCloth->getRotation(), 0.f);
    const float wavedTo = wavingCloth->getRotation();
    EXPECT_GT(wavedTo, 0.f);

    waving.runTimeLine();
    still.runTimeLine();
    app->step(2);
    EXPECT_GT(wavingCloth->getRotation(), wavedTo);  // not restarted
    const float startedTo = stillCloth->getRotation();
    EXPECT_GT(startedTo, 0.f);

    still.runTimeLine();  // a second call while it plays changes nothing
    app->step();
    EXPECT_GT(stillCloth->getRotation(), startedTo);

    app->step(20);  // loops
    EXPECT_LT(stillCloth->getRotation(), 90.f);
}

// Another action on the node (a bounce) means "busy": no restart. A node
// with no timeline at all is inert.
TEST_F(MotionTest, RunTimeLineWaitsWhileAnotherActionRunsAndIgnoresPlainNodes) {
    writeText("flag.csb", kFlag);
    writeText("segment.csb", R"({"root": {"children": [
        {"kind": "Layout", "name": "still", "file": "flag.csb", "tag": 5, "autoPlay": false}]}})");
    Ptr<Node> segment = engine::LayoutLoader::load("segment.csb").root;
    scene->addChild(segment);
    Node* flag = engine::findChildByPath(segment.get(), "still");
    flag->runAction(engine::MoveBy::create(1.f, {10, 0}));
    ExNode busy(flag);
    busy.runTimeLine();
    app->step(3);
    EXPECT_EQ(engine::findChildByPath(segment.get(), "still/cloth")->getRotation(), 0.f);

    Ptr<Node> plain = addNode();
    ExNode none(plain.get());
    EXPECT_FALSE(none.hasTimeline());
    none.runTimeLine();
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
    ExNode null(nullptr);
    null.runTimeLine();
}

}  // namespace
