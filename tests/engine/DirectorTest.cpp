#include <gtest/gtest.h>

#include "engine/actions/MoveActions.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class LoggingScene : public Scene {
public:
    LoggingScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("entered");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        note("exitStart");
    }
    void onExit() override {
        Scene::onExit();
        note("exit");
    }

private:
    void note(const char* what) {
        log_->push_back(name_ + "." + what + "@" + std::to_string(Director::getInstance().getTotalFrames()));
    }
    std::string name_;
    std::vector<std::string>* log_;
};

class DirectorTest : public enginetest::EngineFixture {
protected:
    uint8_t overlayAlpha() {
        DrawList list;
        Director::getInstance().collectDrawList(list);
        if (list.commands.empty() || list.commands.back().kind != DrawCommand::Kind::SolidQuad) return 0;
        return list.commands.back().color.a;
    }
    std::vector<std::string> log;
};

// Every scene change is a 0.5 s fade: the old scene learns it is leaving at
// once, swaps out at full black, and the new scene's "entry finished" (which
// starts the level) comes only when the fade is over.
TEST_F(DirectorTest, FadeReplacementRunsHooksInOrder) {
    HeadlessApp app;
    Director& d = Director::getInstance();
    auto a = make<LoggingScene>("A", &log);
    auto b = make<LoggingScene>("B", &log);
    d.runWithScene(a);
    app.step(2);
    d.replaceScene(b, 0.5f);
    EXPECT_TRUE(d.isInTransition());
    app.step(14);
    EXPECT_EQ(d.getRunningScene(), a.get());
    EXPECT_GT(overlayAlpha(), 230);
    app.step(1);  // 15 frames = half the fade
    EXPECT_EQ(d.getRunningScene(), b.get());
    EXPECT_EQ(overlayAlpha(), 255);
    app.step(14);
    EXPECT_TRUE(d.isInTransition());
    app.step(1);
    EXPECT_FALSE(d.isInTransition());
    EXPECT_EQ(overlayAlpha(), 0);
    // clang-format off
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter@0", "A.entered@0", "A.exitStart@2", "A.exit@17", "B.enter@17",
                                             "B.entered@32"}));
    // clang-format on
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
}

// A change without fade happens at the end of the next frame, so a scene
// that asks for it from its own callback is not destroyed under itself.
TEST_F(DirectorTest, InstantReplacementWaitsForTheFrameEnd) {
    HeadlessApp app;
    Director& d = Director::getInstance();
    auto a = make<LoggingScene>("A", &log);
    d.runWithScene(a);
    bool replaced = false;
    a->scheduleOnce(
        [&](float) {
            d.replaceScene(make<LoggingScene>("B", &log));
            replaced = d.getRunningScene() == a.get();
        },
        0, "go");
    app.step(1);
    EXPECT_TRUE(replaced);
    EXPECT_NE(d.getRunningScene(), a.get());
    // clang-format off
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter@0", "A.entered@0", "A.exitStart@1", "A.exit@1", "B.enter@1",
                                             "B.entered@1"}));
    // clang-format on
}

// The old scene's nodes are cleaned up at the swap: their actions and
// callbacks must not run on in the next screen.
TEST_F(DirectorTest, ReplacedSceneIsCleanedUp) {
    HeadlessApp app;
    Director& d = Director::getInstance();
    auto a = Scene::create();
    Ptr<Node> item = Node::create();
    a->addChild(item);
    d.runWithScene(a);
    item->runAction(MoveBy::create(10, {100, 0}));
    int calls = 0;
    item->schedule([&](float) { ++calls; }, "update");
    d.replaceScene(Scene::create(), 0.2f);
    app.step(30);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(item->isScheduled("update"));
    EXPECT_EQ(calls, 6);  // frames 1..6; the swap ends frame 6
}

// Game time is the sum of fixed deltas (deterministic), the frame counter
// counts every step, and a paused director advances neither time nor callbacks.
TEST_F(DirectorTest, FrameCounterTimeAndPause) {
    HeadlessApp app;
    Director& d = Director::getInstance();
    Ptr<Node> n = Node::create();  // off stage: callbacks still run
    int calls = 0;
    n->schedule([&](float) { ++calls; }, "tick");
    app.step(60);
    EXPECT_EQ(d.getTotalFrames(), 60u);
    EXPECT_NEAR(d.getTime(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(d.getDeltaTime(), 1.f / 60);
    EXPECT_EQ(calls, 60);

    d.pause();
    app.step(10);
    EXPECT_EQ(d.getTotalFrames(), 70u);
    EXPECT_NEAR(d.getTime(), 1.0, 1e-5);
    EXPECT_EQ(d.getDeltaTime(), 0.f);
    EXPECT_EQ(calls, 60);
    d.resume();
    app.setDelta(0.5f);
    app.step(2);
    EXPECT_NEAR(d.getTime(), 2.0, 1e-5);
    EXPECT_EQ(calls, 62);

    d.mainLoopStep(-1.f);  // a clock going backwards counts as no time
    EXPECT_NEAR(d.getTime(), 2.0, 1e-5);

    d.end();
    app.step(5);
    EXPECT_TRUE(d.isEnded());
    EXPECT_EQ(d.getTotalFrames(), 73u);

    d.reset();
    EXPECT_EQ(d.getTotalFrames(), 0u);
    EXPECT_EQ(d.getTime(), 0.0);
    EXPECT_FALSE(d.isEnded());
    EXPECT_FALSE(n->isScheduled("tick"));
}

class CountingComponent : public Component {
public:
    CountingComponent() : Component("counter") {}
    void update(float dt) override {
        ++calls;
        seconds += dt;
    }
    int calls = 0;
    float seconds = 0;
};

// Components (follow helpers) update once per frame, only on stage and only
// while enabled.
TEST_F(DirectorTest, ComponentsUpdateOnStageWhileEnabled) {
    HeadlessApp app;
    auto scene = Scene::create();
    Ptr<Node> onStage = Node::create(), offStage = Node::create();
    scene->addChild(onStage);
    auto on = make<CountingComponent>(), off = make<CountingComponent>();
    onStage->addComponent(on);
    offStage->addComponent(off);
    Director::getInstance().runWithScene(scene);
    app.step(3);
    on->setEnabled(false);
    app.step(2);
    EXPECT_EQ(on->calls, 3);
    EXPECT_NEAR(on->seconds, 3.f / 60, 1e-6);
    EXPECT_EQ(off->calls, 0);
}

struct PolicyCase {
    const char* what;
    ResolutionPolicy policy;
    Size frame;
    Rect viewport;
    Vec2 pixel, design;
};

class ResolutionPolicyTest : public ::testing::TestWithParam<PolicyCase> {
protected:
    void TearDown() override { Director::getInstance().reset(); }
};

// Show-all letterboxes and stretch-to-fit fills; touches in pixels must map
// back onto the same design point either way.
TEST_P(ResolutionPolicyTest, ViewportAndPixelToDesign) {
    const PolicyCase& c = GetParam();
    Director& d = Director::getInstance();
    d.reset();
    d.setDesignResolutionSize({720, 1280}, c.policy);
    d.setFrameSize(c.frame);
    const Rect v = d.getViewportPixels();
    EXPECT_NEAR(v.origin.x, c.viewport.origin.x, 1e-3f);
    EXPECT_NEAR(v.origin.y, c.viewport.origin.y, 1e-3f);
    EXPECT_NEAR(v.size.width, c.viewport.size.width, 1e-3f);
    EXPECT_NEAR(v.size.height, c.viewport.size.height, 1e-3f);
    const Vec2 p = d.convertPixelToDesign(c.pixel);
    EXPECT_NEAR(p.x, c.design.x, 1e-3f);
    EXPECT_NEAR(p.y, c.design.y, 1e-3f);
    EXPECT_EQ(d.getWinSize(), (Size{720, 1280}));
    EXPECT_EQ(d.getVisibleSize(), (Size{720, 1280}));
}

INSTANTIATE_TEST_SUITE_P(
    Policies, ResolutionPolicyTest,
    ::testing::Values(
        PolicyCase{"showall_tall", ResolutionPolicy::ShowAll, {720, 1440}, {{0, 80}, {720, 1280}}, {0, 80}, {0, 1280}},
        PolicyCase{
            "showall_wide", ResolutionPolicy::ShowAll, {1280, 1280}, {{280, 0}, {720, 1280}}, {640, 1280}, {360, 0}},
        PolicyCase{"showall_half", ResolutionPolicy::ShowAll, {360, 640}, {{0, 0}, {360, 640}}, {180, 160}, {360, 960}},
        PolicyCase{
            "exactfit_tall", ResolutionPolicy::ExactFit, {720, 1440}, {{0, 0}, {720, 1440}}, {360, 1440}, {360, 0}},
        PolicyCase{
            "exactfit_half", ResolutionPolicy::ExactFit, {360, 720}, {{0, 0}, {360, 720}}, {90, 180}, {180, 960}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
