#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/layout/LayoutNode.h"
#include "engine/layout/NodePath.h"
#include "tests/layout/LayoutFixture.h"

using namespace engine;

namespace {

// A shine effect that turns its star a quarter in 10 frames, over and over.
const char* const kShine = R"({
  "root": {"size": [64, 64], "anchor": [0.5, 0.5], "children": [{"name": "star"}]},
  "timeline": {"animations": {"spin": [0, 10]},
               "tracks": {"star": {"rotation": [{"frame": 0, "value": 0}, {"frame": 10, "value": 90}]}}}
})";

class LayoutNodeTest : public layouttest::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        writeText("fxShine.csb", kShine);
    }

    LayoutLoadResult loadDialog(const std::string& nestedFields) {
        writeText("dlg.csb", R"({"root": {"children": [{"name": "root", "children": [
            {"kind": "Layout", "name": "FileNode_1", "file": "fxShine.csb", "tag": 55, "position": [5, 6])" +
                                 nestedFields + "}]}]}}");
        return LayoutLoader::load("dlg.csb");
    }

    static float starRotation(Node* root, const char* path = "root/FileNode_1/star") {
        return findNodeByPath(root, path)->getRotation();
    }
};

// A nested layout plays its own timeline looped from load, as an action
// tagged with the node's tag (what the map's decorations look up).
TEST_F(LayoutNodeTest, NestedTimelineLoopsFromLoadTaggedWithTheNodeTag) {
    LayoutLoadResult dlg = loadDialog("");
    ASSERT_TRUE(dlg.root);
    auto* shine = findNodeByPath<LayoutNode>(dlg.root.get(), "root/FileNode_1");
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->getFileName(), "fxShine.csb");
    EXPECT_EQ(shine->getPosition(), (Vec2{5, 6})) << "the outer file places the node";
    EXPECT_EQ(shine->getContentSize(), (Size{64, 64})) << "the inner root gives the size";
    ASSERT_NE(shine->getTimeline(), nullptr);
    EXPECT_EQ(shine->getActionByTag(55), shine->getTimeline());
    EXPECT_TRUE(shine->getTimeline()->isPlaying());
    EXPECT_TRUE(shine->getTimeline()->isLooping());

    step(5);
    EXPECT_EQ(starRotation(dlg.root.get()), 45.f);
    step(6);
    EXPECT_EQ(starRotation(dlg.root.get()), 0.f) << "wrapped to frame 0";
    EXPECT_TRUE(shine->getTimeline()->isPlaying());
}

// The file decides whether the inner timeline loops or plays at all.
TEST_F(LayoutNodeTest, FileChoosesOnceOrNoAutoPlay) {
    LayoutLoadResult once = loadDialog(R"(, "loop": false, "speed": 2)");
    auto* shine = findNodeByPath<LayoutNode>(once.root.get(), "root/FileNode_1");
    step(5);
    EXPECT_EQ(starRotation(once.root.get()), 90.f) << "speed 2 reaches frame 10 in 5 steps";
    EXPECT_FALSE(shine->getTimeline()->isPlaying());

    LayoutLoader::clearCache();
    LayoutLoadResult still = loadDialog(R"(, "autoPlay": false)");
    shine = findNodeByPath<LayoutNode>(still.root.get(), "root/FileNode_1");
    EXPECT_EQ(shine->getActionByTag(55), nullptr);
    EXPECT_FALSE(shine->getTimeline()->isPlaying());
}

// A deep copy (an effect copied from a template) gets its own inner
// timeline, which starts when the copy goes on stage and leaves the
// original's alone.
TEST_F(LayoutNodeTest, DeepCopyPlaysItsOwnInnerTimelineOnStage) {
    LayoutLoadResult dlg = loadDialog("");
    Ptr<Node> copy = dlg.root->clone();
    auto* copied = findNodeByPath<LayoutNode>(copy.get(), "root/FileNode_1");
    auto* original = findNodeByPath<LayoutNode>(dlg.root.get(), "root/FileNode_1");
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->getTimeline(), nullptr);
    EXPECT_NE(copied->getTimeline(), original->getTimeline());
    EXPECT_EQ(copied->getActionByTag(55), nullptr) << "not started off stage";

    step(3);
    Ptr<Scene> scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    scene->addChild(copy);
    EXPECT_EQ(copied->getActionByTag(55), copied->getTimeline());
    step(2);
    EXPECT_EQ(starRotation(copy.get()), 18.f);
    EXPECT_EQ(starRotation(dlg.root.get()), 45.f);
}

// Broken nesting must not hang or crash: a layout that contains itself and
// a missing inner file both leave an empty nested node and a log line.
TEST_F(LayoutNodeTest, SelfNestingAndMissingInnerFileLeaveEmptyNodes) {
    writeText("loop.csb", R"({"root": {"children": [
        {"kind": "Layout", "name": "me", "file": "loop.csb"},
        {"kind": "Layout", "name": "gone", "file": "gone.csb"}]}})");
    LayoutLoadResult r = LayoutLoader::load("loop.csb");
    ASSERT_TRUE(r.root);
    auto* me = findNodeByPath<LayoutNode>(r.root.get(), "me");
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->getChildren().empty());
    EXPECT_EQ(me->getTimeline(), nullptr);
    EXPECT_NE(findNodeByPath<LayoutNode>(r.root.get(), "gone"), nullptr);
    EXPECT_TRUE(logged("layout loop.csb: nests itself"));
    EXPECT_TRUE(logged("missing layout: gone.csb"));
    step(3);
}

}  // namespace
