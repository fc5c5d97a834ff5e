#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/InputDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/platform/MainThreadQueue.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Records what reaches it, claiming touches inside its box.
struct Probe {
    std::string name;
    std::vector<std::string>* log;
    Ptr<Node> node;
    Ptr<TouchListener> touch;
    Ptr<KeyListener> keys;
};

class InputTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app = std::make_unique<HeadlessApp>();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }

    Probe& probe(const std::string& name, Node& parent, int z, Rect box, bool swallow, bool handlesKeys = false) {
        Probe& p =
            probes.emplace_back(Probe{name, &log, Node::create(), TouchListener::create(), KeyListener::create()});
        p.node->setPosition(box.origin);
        p.node->setContentSize(box.size);
        parent.addChild(p.node, z, name);
        p.touch->setSwallowTouches(swallow);
        Node* node = p.node.get();
        std::vector<std::string>* out = &log;
        p.touch->onTouchBegan = [node, out, name](const Touch& t) {
            const bool inside = Rect{{0, 0}, node->getContentSize()}.contains(node->convertToNodeSpace(t.location));
            out->push_back(name + (inside ? ".began" : ".missed"));
            return inside;
        };
        p.touch->onTouchMoved = [out, name](const Touch&) { out->push_back(name + ".moved"); };
        p.touch->onTouchEnded = [out, name](const Touch&) { out->push_back(name + ".ended"); };
        p.touch->onTouchCancelled = [out, name](const Touch&) { out->push_back(name + ".cancelled"); };
        p.keys->onKeyPressed = [out, name, handlesKeys](KeyEvent& e) {
            out->push_back(name + ".key" + std::to_string(static_cast<int>(e.key)));
            e.handled = handlesKeys;
        };
        Director::getInstance().getInputDispatcher().addListener(p.touch, node);
        Director::getInstance().getInputDispatcher().addListener(p.keys, node);
        return p;
    }

    std::unique_ptr<HeadlessApp> app;
    Ptr<Scene> scene;
    std::deque<Probe> probes;
    std::vector<std::string> log;
};

// The front-most node gets the touch first; a swallowing claimer hides it
// from everything behind, a non-swallowing one lets it through.
TEST_F(InputTest, FrontMostFirstAndSwallowing) {
    probe("board", *scene, 0, {{0, 0}, {720, 1280}}, false);
    Probe& dialog = probe("dialog", *scene, 50, {{100, 100}, {200, 200}}, true);
    probe("hud", *scene, 30, {{0, 0}, {720, 1280}}, false);

    app->tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"dialog.began", "dialog.ended"}));

    log.clear();
    app->tap({500, 500});  // outside the dialog: it declines, the touch goes on
    EXPECT_EQ(log, (std::vector<std::string>{"dialog.missed", "hud.began", "board.began", "hud.ended", "board.ended"}));

    log.clear();
    dialog.touch->setSwallowTouches(false);
    app->tap({150, 150});
    // clang-format off
    EXPECT_EQ(log, (std::vector<std::string>{"dialog.began", "hud.began", "board.began", "dialog.ended", "hud.ended",
                                             "board.ended"}));
    // clang-format on
}

// Later phases go only to the listeners that claimed the touch, with the
// right finger.
TEST_F(InputTest, MovedAndEndedGoToClaimersOfThatTouch) {
    probe("left", *scene, 0, {{0, 0}, {360, 1280}}, true);
    probe("right", *scene, 0, {{360, 0}, {360, 1280}}, true);
    app->touchBegan({100, 100}, 1);
    app->touchBegan({500, 100}, 2);
    app->touchMoved({600, 100}, 1);  // finger 1 slides over "right": still left's touch
    app->touchEnded({600, 100}, 1);
    app->touchEnded({500, 100}, 2);
    app->touchEnded({500, 100}, 3);  // never began
    // clang-format off
    EXPECT_EQ(log, (std::vector<std::string>{"right.missed", "left.began", "right.began", "left.moved", "left.ended",
                                             "right.ended"}));
    // clang-format on
}

// Hidden nodes, paused listeners (a popup pauses the screen under it) and
// nodes off the running scene get nothing.
TEST_F(InputTest, HiddenPausedAndOffStageListenersAreSkipped) {
    Probe& hidden = probe("hidden", *scene, 3, {{0, 0}, {720, 1280}}, false);
    Probe& paused = probe("paused", *scene, 2, {{0, 0}, {720, 1280}}, false);
    Probe& parent = probe("parent", *scene, 1, {{0, 0}, {720, 1280}}, false);
    probe("child", *parent.node, 0, {{0, 0}, {720, 1280}}, false);
    Ptr<Node> offStage = Node::create();
    probe("offstage", *offStage, 0, {{0, 0}, {720, 1280}}, false);

    hidden.node->setVisible(false);
    paused.node->pauseListeners();
    parent.node->pauseListeners();
    app->tap({10, 10});
    EXPECT_TRUE(log.empty());

    parent.node->resumeListeners();
    app->tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"child.began", "parent.began", "child.ended", "parent.ended"}));
}

// A claimer removed mid-touch must not be called (its screen may be gone),
// even though it is still alive.
TEST_F(InputTest, ClaimerRemovedMidTouchGetsNoMore) {
    Probe& button = probe("button", *scene, 0, {{0, 0}, {720, 1280}}, true);
    app->touchBegan({10, 10});
    button.node->removeFromParent();
    app->touchEnded({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"button.began"}));
}

// Scene changes cancel touches in progress and block input during the fade.
TEST_F(InputTest, SceneChangeCancelsAndBlocks) {
    probe("old", *scene, 0, {{0, 0}, {720, 1280}}, true);
    app->touchBegan({10, 10});
    auto next = Scene::create();
    probe("new", *next, 0, {{0, 0}, {720, 1280}}, true);
    Director::getInstance().replaceScene(next, 0.5f);
    app->touchEnded({10, 10});
    app->tap({10, 10});
    EXPECT_EQ(app->pressKey(KeyCode::Back), false);
    app->step(30);
    app->tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"old.began", "old.cancelled", "new.began", "new.ended"}));
}

// "Key events never pass through" a popup: the front-most listener that
// handles a key stops it; unhandled keys reach the screen behind.
TEST_F(InputTest, KeysFrontMostFirstUntilHandled) {
    probe("screen", *scene, 0, {{0, 0}, {1, 1}}, false, true);
    Probe& popup = probe("popup", *scene, 50, {{0, 0}, {1, 1}}, false, true);
    probe("overlay", *scene, 60, {{0, 0}, {1, 1}}, false, false);
    const std::string back = std::to_string(static_cast<int>(KeyCode::Back));
    const std::string one = std::to_string(static_cast<int>(KeyCode::Digit1));

    EXPECT_TRUE(app->pressKey(KeyCode::Back));
    EXPECT_EQ(log, (std::vector<std::string>{"overlay.key" + back, "popup.key" + back}));

    log.clear();
    popup.node->removeFromParent();
    EXPECT_TRUE(app->pressKey(digitKey(1)));
    EXPECT_EQ(log, (std::vector<std::string>{"overlay.key" + one, "screen.key" + one}));
}

class TapLayer : public Layer {
public:
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& t) override { ended.push_back(t.location); }
    void onKeyPressed(KeyEvent& e) override {
        keys.push_back(e.key);
        e.handled = true;
    }
    std::vector<Vec2> ended;
    std::vector<KeyCode> keys;
};

// Screens receive input by overriding Layer hooks once input is switched on.
TEST_F(InputTest, LayerHooksReceiveInputWhenEnabled) {
    auto layer = make<TapLayer>();
    scene->addChild(layer);
    app->tap({1, 2});
    EXPECT_TRUE(layer->ended.empty());
    layer->setTouchEnabled(true);
    layer->setKeyboardEnabled(true);
    app->tap({1, 2});
    EXPECT_TRUE(app->pressKey(KeyCode::Back));
    EXPECT_EQ(layer->ended, (std::vector<Vec2>{{1, 2}}));
    EXPECT_EQ(layer->keys, (std::vector<KeyCode>{KeyCode::Back}));
    layer->setTouchEnabled(false);
    app->tap({1, 2});
    EXPECT_EQ(layer->ended.size(), 1u);
}

// The recorder sees every input as it enters, before anyone takes it and
// even when nobody can (a scene change blocks input): a replay that skipped
// the dropped ones would meet another scene. The cancel the dispatcher
// makes up for a lost end is not an input and is not recorded.
TEST_F(InputTest, RecorderSeesEveryInputAsItEnters) {
    struct Log : IInputRecorder {
        std::vector<std::pair<uint64_t, InputEvent>> inputs;
        void onInput(uint64_t frame, const InputEvent& input) override { inputs.emplace_back(frame, input); }
    } recorder;
    InputDispatcher& input = Director::getInstance().getInputDispatcher();
    std::vector<std::string> reports;
    input.setHostReportHandler(
        [&](const std::string& name, const std::string& payload) { reports.push_back(name + "=" + payload); });
    input.setRecorder(&recorder);
    probe("screen", *scene, 0, {{0, 0}, {720, 1280}}, true);
    app->step(2);
    app->touch(TouchPhase::Began, {5, 6});
    app->touch(TouchPhase::Began, {7, 8});  // the first one's end was lost
    app->touch(TouchPhase::Ended, {7, 8});
    app->pressKey(KeyCode::Digit3);
    InputDispatcher::postHostReport(MainThreadQueue::getInstance(), "video", "done");
    app->step(1);  // reports from the host arrive at the next frame
    input.setBlocked(true);
    app->tap({1, 1});
    input.setRecorder(nullptr);
    app->tap({2, 2});

    const std::vector<std::pair<uint64_t, InputEvent>> expected = {
        {2, InputEvent::Touch(TouchPhase::Began, 0, {5, 6})}, {2, InputEvent::Touch(TouchPhase::Began, 0, {7, 8})},
        {2, InputEvent::Touch(TouchPhase::Ended, 0, {7, 8})}, {2, InputEvent::Key(KeyCode::Digit3, true)},
        {2, InputEvent::Key(KeyCode::Digit3, false)},         {2, InputEvent::HostReport("video", "done")},
        {3, InputEvent::Touch(TouchPhase::Began, 0, {1, 1})}, {3, InputEvent::Touch(TouchPhase::Ended, 0, {1, 1})},
    };
    ASSERT_EQ(recorder.inputs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.inputs[i].first, expected[i].first) << i;
        EXPECT_TRUE(recorder.inputs[i].second == expected[i].second) << i;
    }
    // clang-format off
    EXPECT_EQ(log, (std::vector<std::string>{"screen.began", "screen.cancelled", "screen.began", "screen.ended",
                                             "screen.key4"}));  // Digit3 is key code 4
    // clang-format on
    EXPECT_EQ(reports, (std::vector<std::string>{"video=done"}));
    input.setHostReportHandler(nullptr);
}

}  // namespace
