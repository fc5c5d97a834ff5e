#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/layout/NodePath.h"
#include "tests/layout/LayoutFixture.h"

using namespace engine;
using layouttest::kFrame;

namespace {

// "FlyIn" 0..10 moves the box out and fades it in, "FlyOut" 11..20 brings it
// back and swaps the icon's picture at 15.
const char* const kAnimated = R"({
  "root": {"name": "scene", "children": [
    {"name": "root", "children": [
      {"kind": "Sprite", "name": "icon", "picture": "image/a.png"},
      {"name": "box", "position": [7, 7]}
    ]}
  ]},
  "timeline": {
    "frameRate": 60,
    "animations": {"FlyIn": [0, 10], "FlyOut": [11, 20]},
    "tracks": {
      "root/box": {
        "position": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [100, 50]},
                     {"frame": 20, "value": [0, 0]}],
        "opacity": [{"frame": 0, "value": 0, "ease": "QuadIn"}, {"frame": 10, "value": 255}],
        "visible": [{"frame": 0, "value": false}, {"frame": 5, "value": true}],
        "color": [{"frame": 0, "value": [0, 0, 0]}, {"frame": 10, "value": [200, 100, 50]}]
      },
      "root/icon": {"frame": [{"frame": 0, "value": "image/a.png"}, {"frame": 15, "value": "image/b.png"}]}
    },
    "events": [{"frame": 5, "name": "a", "node": "root/box"}, {"frame": 10, "name": "evt_in"},
               {"frame": 20, "name": "evt_finished"}]
  }
})";

class TimelineTest : public layouttest::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        writeText("anim.csb", kAnimated);
        layout = LayoutLoader::load("anim.csb");
        ASSERT_TRUE(layout.root);
        box = findNodeByPath(layout.root.get(), "root/box");
        icon = findNodeByPath<Sprite>(layout.root.get(), "root/icon");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(icon, nullptr);
        record(*layout.timeline);
    }

    // Every callback kind writes one line, so order and counts are checked at once.
    void record(Timeline& t) {
        t.setFrameEventCallback([this](const TimelineFrameEvent& e) {
            heard.push_back(e.name + "@" + std::to_string(e.frame));
            if (e.name == "a") { EXPECT_EQ(e.node, box); }
        });
        t.setLastFrameCallback([this, &t] { heard.push_back("last@" + std::to_string(t.getCurrentFrame())); });
        for (const char* name : {"FlyIn", "FlyOut"})
            t.setAnimationEndCallback(name, [this, name] { heard.push_back(std::string("end ") + name); });
    }

    Timeline& tl() { return *layout.timeline; }

    LayoutLoadResult layout;
    Node* box = nullptr;
    Sprite* icon = nullptr;
    std::vector<std::string> heard;
};

// Keyframes must land on their exact frames and blend in between with the
// earlier key's ease; visibility and pictures jump at their keys.
TEST_F(TimelineTest, KeyframesApplyAtTheirFramesAndInterpolate) {
    tl().play("FlyIn", false);
    EXPECT_EQ(box->getPosition(), (Vec2{0, 0})) << "the start frame shows at once";
    EXPECT_FALSE(box->isVisible());
    step(4);
    EXPECT_EQ(tl().getCurrentFrame(), 4);
    EXPECT_FALSE(box->isVisible());
    step(1);
    EXPECT_EQ(box->getPosition(), (Vec2{50, 25}));
    EXPECT_EQ(box->getOpacity(), 64) << "QuadIn at half way is a quarter";
    EXPECT_EQ(box->getColor(), (Color3{100, 50, 25}));
    EXPECT_TRUE(box->isVisible());
    step(5);
    EXPECT_EQ(box->getPosition(), (Vec2{100, 50}));
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_FALSE(tl().isPlaying());
    step(5);
    EXPECT_EQ(tl().getCurrentFrame(), 10) << "a played range stops on its end frame";

    tl().play("FlyOut", false);
    step(3);
    EXPECT_EQ(icon->getPictureName(), "image/a.png");
    step(1);
    EXPECT_EQ(tl().getCurrentFrame(), 15);
    EXPECT_EQ(icon->getPictureName(), "image/b.png");
    EXPECT_EQ(box->getPosition(), (Vec2{50, 25}));
}

// Events, end and last-frame callbacks fire exactly once per pass, in frame
// order, whether a step covers one frame, several, or the whole animation.
TEST_F(TimelineTest, CallbacksFireOncePerPassWhateverTheDelta) {
    const struct {
        const char* what;
        float dt;
        int steps;
    } cases[] = {{"one frame per step", kFrame, 10},
                 {"three frames per step", 3 * kFrame, 4},
                 {"one step for all", 1.f, 1},
                 {"uneven steps", 0.021f, 9}};
    const std::vector<std::string> expected = {"a@5", "evt_in@10", "end FlyIn", "last@10"};
    for (const auto& c : cases) {
        heard.clear();
        tl().play("FlyIn", false);
        step(c.steps, c.dt);
        EXPECT_EQ(heard, expected) << c.what;
        EXPECT_EQ(box->getPosition(), (Vec2{100, 50})) << c.what;
        step(30, c.dt);
        EXPECT_EQ(heard, expected) << c.what << ": nothing more after the end";
    }
}

// The end frame must not fire early: ten steps of 1/60 s reach frame 10
// only on the tenth step.
TEST_F(TimelineTest, EndFiresOnTheStepThatReachesTheEndFrame) {
    tl().play("FlyIn", false);
    step(9);
    EXPECT_TRUE(tl().isPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"a@5"}));
    step(1);
    EXPECT_FALSE(tl().isPlaying());
    EXPECT_EQ(heard.back(), "last@10");
}

// A looped animation fires its events and ends once per loop, also when one
// big step spans several loops.
TEST_F(TimelineTest, LoopFiresOncePerLoop) {
    const std::vector<std::string> pass = {"a@5", "evt_in@10", "end FlyIn", "last@10"};
    std::vector<std::string> threePasses;
    for (int i = 0; i < 3; ++i) threePasses.insert(threePasses.end(), pass.begin(), pass.end());
    // Each pass shows frames 0..10 once: 11 frames, the first pass starts at 0.
    for (bool oneBigStep : {false, true}) {
        heard.clear();
        tl().play("FlyIn", true);
        if (oneBigStep)
            step(1, 32 * kFrame);
        else
            step(32);
        EXPECT_EQ(heard, threePasses) << (oneBigStep ? "big step" : "frame steps");
        EXPECT_TRUE(tl().isPlaying());
        EXPECT_TRUE(tl().isLooping());
        step(1);
        EXPECT_EQ(tl().getCurrentFrame(), 0) << "wraps to the start after the end";
    }
}

// Playing from a frame runs to the timeline's end; pausing shows a frame
// and fires nothing; jumping to an animation's end shows its last frame.
TEST_F(TimelineTest, PlayFromFramePauseAndJumpToEnd) {
    EXPECT_EQ(tl().getDuration(), 20);
    tl().gotoFrameAndPlay(15, false);
    EXPECT_EQ(box->getPosition(), (Vec2{50, 25}));
    step(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"evt_finished@20", "end FlyOut", "last@20"}));
    EXPECT_EQ(tl().getStartFrame(), 15);
    EXPECT_EQ(tl().getEndFrame(), 20);

    heard.clear();
    tl().gotoFrameAndPause(10);
    EXPECT_FALSE(tl().isPlaying());
    EXPECT_EQ(tl().getCurrentFrame(), 10);
    EXPECT_EQ(box->getPosition(), (Vec2{100, 50}));
    step(30);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(tl().getCurrentFrame(), 10);

    tl().jumpToAnimationEnd("FlyOut");
    EXPECT_EQ(tl().getCurrentFrame(), 20);
    EXPECT_EQ(box->getPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(heard.empty());

    ASSERT_NE(tl().getAnimation("FlyOut"), nullptr);
    EXPECT_EQ(tl().getAnimation("FlyOut")->start, 11);
    EXPECT_EQ(tl().getAnimation("FlyOut")->end, 20);
    EXPECT_EQ(tl().getAnimation("flyOut"), nullptr) << "names are case sensitive";
}

// An unknown animation name must not start anything (the game would wait
// for an end that never comes without a log line to say why).
TEST_F(TimelineTest, UnknownAnimationIsLoggedAndChangesNothing) {
    tl().play("FlyIn", false);
    step(3);
    tl().play("Missing", false);
    EXPECT_EQ(tl().getCurrentFrame(), 3);
    EXPECT_TRUE(tl().isPlaying());
    EXPECT_TRUE(logged("timeline: no animation \"Missing\""));
}

// An end callback that plays the next animation ("start" then "cycle") must
// take over at once: the old pass must not fire anything more.
TEST_F(TimelineTest, EndCallbackCanChainTheNextAnimation) {
    tl().setAnimationEndCallback("FlyIn", [this] {
        heard.push_back("end FlyIn");
        tl().play("FlyOut", false);
    });
    tl().play("FlyIn", false);
    step(1, 2.f);  // spans everything: FlyOut starts only with the next step
    EXPECT_EQ(heard, (std::vector<std::string>{"a@5", "evt_in@10", "end FlyIn"}));
    EXPECT_TRUE(tl().isPlaying());
    EXPECT_EQ(tl().getCurrentFrame(), 11);
    step(1, 2.f);
    EXPECT_EQ(heard.back(), "last@20");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "evt_finished@20"), 1);
}

// Speed scales time: 0.25 shows one frame every four steps (effect length =
// frames / 60 / speed).
TEST_F(TimelineTest, SpeedScalesFrameTime) {
    tl().setTimeSpeed(0.25f);
    tl().play("FlyIn", false);
    step(19);
    EXPECT_EQ(tl().getCurrentFrame(), 4);
    step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a@5"}));
    step(19);
    EXPECT_TRUE(tl().isPlaying());
    step(1);
    EXPECT_FALSE(tl().isPlaying());
    tl().setTimeSpeed(-1.f);
    EXPECT_EQ(tl().getTimeSpeed(), 0.f);
}

// A copied timeline must drive another tree with the same names (a deep
// copy, another instance) and leave the original alone.
TEST_F(TimelineTest, CopiedTimelineDrivesAnotherTree) {
    Ptr<Node> copy = layout.root->clone();
    LayoutLoadResult other = LayoutLoader::load("anim.csb");
    Ptr<Timeline> onCopy = tl().copy();
    Ptr<Timeline> onOther = tl().copy();
    copy->runAction(onCopy);
    other.root->runAction(onOther);
    EXPECT_EQ(onCopy->getTimeSpeed(), tl().getTimeSpeed());
    onCopy->play("FlyIn", false);
    onOther->gotoFrameAndPause(20);
    step(10);
    EXPECT_EQ(findNodeByPath(copy.get(), "root/box")->getPosition(), (Vec2{100, 50}));
    EXPECT_EQ(findNodeByPath(other.root.get(), "root/box")->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(box->getPosition(), (Vec2{7, 7})) << "the original was never played";
    EXPECT_TRUE(heard.empty()) << "callbacks are not copied";
}

// The timeline runs on a subtree when the track paths are relative to it
// (a character layout's timeline on the "bear" node of a dialog).
TEST_F(TimelineTest, TracksAreRelativeToTheNodeTheTimelineRunsOn) {
    writeText("bear.csb", R"({"root": {"children": [{"name": "head"}]},
        "timeline": {"animations": {"Play": [0, 4]},
                     "tracks": {"head": {"rotation": [{"frame": 0, "value": 0}, {"frame": 4, "value": 40}]}}}})");
    writeText("dlg.csb", R"({"root": {"children": [{"name": "bear", "children": [{"name": "head"}]}]}})");
    LayoutLoadResult dlg = LayoutLoader::load("dlg.csb");
    Ptr<Timeline> bear = LayoutLoader::load("bear.csb").timeline->copy();
    findNodeByPath(dlg.root.get(), "bear")->runAction(bear);
    bear->play("Play", true);
    step(2);
    EXPECT_EQ(findNodeByPath(dlg.root.get(), "bear/head")->getRotation(), 20.f);
}

// Cleanup of the node stops its timeline for good: nothing fires after a
// dialog is removed.
TEST_F(TimelineTest, NodeCleanupStopsTheTimeline) {
    tl().play("FlyIn", false);
    step(2);
    layout.root->cleanup();
    EXPECT_FALSE(tl().isPlaying());
    step(20);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(tl().getCurrentFrame(), 2);
}

// A frame-event handler that removes the node (the "frameEvtEnd" pattern)
// must end the step safely, without firing the rest of the pass.
TEST_F(TimelineTest, HandlerRemovingTheTreeEndsTheStep) {
    Ptr<Scene> scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    scene->addChild(layout.root);
    tl().setFrameEventCallback([this](const TimelineFrameEvent& e) {
        heard.push_back(e.name);
        if (e.name == "a") layout.root->removeFromParent();
    });
    tl().play("FlyIn", false);
    step(1, 1.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(tl().isPlaying());
}

}  // namespace
