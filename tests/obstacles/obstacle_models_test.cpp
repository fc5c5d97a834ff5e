// The animated models the tower, penguin, gift, barrel and easter egg show:
// they load from the shipped res/ without a message, carry the animations
// the items play, run each to its end, and end where the next one starts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodePath.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LoadingBar.h"
#include "tests/layout/LayoutFixture.h"

namespace {

using engine::Node;

struct Model {
    const char* file;
    std::vector<const char*> animations;  // played by name, once
};

const Model kModels[] = {
    {"play/cellPenguin.csb", {}},    {"play/cellHanoi.csb", {"break1", "break2", "break3", "break4"}},
    {"play/cellGift.csb", {"born"}}, {"play/cellBarrel.csb", {"droped", "droped1"}},
    {"play/cellEggYellow.csb", {}},  {"play/cellEggRed.csb", {}},
    {"play/cellEggBlue.csb", {}},    {"play/cellEggGreen.csb", {}},
    {"play/cellEggPurple.csb", {}},  {"play/cellEggOrange.csb", {}},
};

// What a viewer sees of one node.
struct Look {
    float x, y, scaleX, scaleY, rotation;
    int opacity;
    bool visible;
    bool operator==(const Look&) const = default;
};

void Collect(Node& node, const std::string& path, std::map<std::string, Look>& out) {
    const engine::Vec2 p = node.getPosition();
    const auto round = [](float v) { return std::round(v * 100.f) / 100.f; };
    out[path] = {
        round(p.x),        round(p.y),      round(node.getScaleX()), round(node.getScaleY()), round(node.getRotation()),
        node.getOpacity(), node.isVisible()};
    for (const engine::Ptr<Node>& child : node.getChildren()) Collect(*child, path + "/" + child->getName(), out);
}

// The node at a path of LookOf ("" is the root itself).
Node* NodeAt(Node& root, const std::string& path) {
    return path.empty() ? &root : engine::findChildByPath(&root, path.substr(1));
}

std::map<std::string, Look> LookOf(Node& root) {
    std::map<std::string, Look> out;
    Collect(root, "", out);
    return out;
}

// A loaded model whose timeline stops with it, so a loop's callbacks never
// outlive the loop pass that set them.
struct Loaded : engine::LayoutLoadResult {
    explicit Loaded(engine::LayoutLoadResult result) : engine::LayoutLoadResult(std::move(result)) {}
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    ~Loaded() {
        if (root) root->stopAllActions();
    }
};

class ObstacleModelsTest : public layouttest::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({std::string(PLIMBO_RES_DIR) + "/"});
    }

    static Loaded load(const std::string& file) {
        engine::LayoutLoadResult model = engine::LayoutLoader::load(file);
        EXPECT_TRUE(model.root) << file;
        return Loaded(std::move(model));
    }

    // Plays the named range once and steps past its end.
    void playToEnd(engine::Timeline& timeline, const std::string& name) {
        const engine::TimelineAnimation* range = timeline.getAnimation(name);
        ASSERT_NE(range, nullptr) << name;
        timeline.play(name, false);
        step(range->end - range->start + 2);
    }
};

// A misspelt picture or field only shows as a placeholder or a still node
// in play; the models sit in a 100 x 100 cell, centred on the item.
TEST_F(ObstacleModelsTest, EveryModelLoadsWithoutAMessage) {
    for (const Model& m : kModels) {
        Loaded model = load(m.file);
        if (!model.root) continue;
        EXPECT_EQ(model.root->getContentSize(), (engine::Size{100, 100})) << m.file;
        EXPECT_EQ(model.root->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f})) << m.file;
        EXPECT_FALSE(model.timeline->isPlaying()) << m.file << " must wait for the item to start it";
    }
    EXPECT_EQ(logs, std::vector<std::string>{});
}

// The items play these names once and wait for nothing else; a missing or
// misnamed range would leave the obstacle frozen in its first look.
TEST_F(ObstacleModelsTest, EachNamedAnimationRunsToItsEndOnce) {
    for (const Model& m : kModels) {
        Loaded model = load(m.file);
        if (!model.root) continue;
        for (const char* name : m.animations) {
            SCOPED_TRACE(std::string(m.file) + " " + name);
            ASSERT_TRUE(model.timeline->hasAnimation(name));
            int ends = 0;
            model.timeline->setAnimationEndCallback(name, [&] { ++ends; });
            playToEnd(*model.timeline, name);
            EXPECT_EQ(ends, 1);
            EXPECT_FALSE(model.timeline->isPlaying());
            EXPECT_EQ(model.timeline->getCurrentFrame(), model.timeline->getAnimation(name)->end);
        }
    }
}

// The gift turns and the egg paints by playing the whole timeline once from
// frame 0; the freed penguin loops it. Each must pass its last frame.
TEST_F(ObstacleModelsTest, WholeTimelinePlaysThroughItsLastFrame) {
    for (const Model& m : kModels) {
        Loaded model = load(m.file);
        if (!model.root) continue;
        SCOPED_TRACE(m.file);
        const bool looped = std::string(m.file) == "play/cellPenguin.csb";
        int lastFrames = 0;
        model.timeline->setLastFrameCallback([&] { ++lastFrames; });
        model.timeline->gotoFrameAndPlay(0, looped);
        const int duration = model.timeline->getDuration();
        ASSERT_GT(duration, 0);
        step(looped ? 3 * (duration + 1) : duration + 2);
        EXPECT_EQ(lastFrames, looped ? 3 : 1);
        EXPECT_EQ(model.timeline->isPlaying(), looped);
    }
}

// The freed penguin waddles: its loop must move something, or it flies to
// the goal as a still picture.
TEST_F(ObstacleModelsTest, FreedPenguinMovesWhileItLoops) {
    Loaded penguin = load("play/cellPenguin.csb");
    ASSERT_TRUE(penguin.root);
    penguin.timeline->gotoFrameAndPlay(0, true);
    penguin.timeline->setTimeSpeed(0.25f);
    step(1);
    const auto start = LookOf(*penguin.root);
    step(24);
    EXPECT_NE(LookOf(*penguin.root), start);
}

// A hit may come while the previous break is still running or long after;
// each range must begin exactly where the one before it ends, or the tower
// and the barrel jump between two looks.
TEST_F(ObstacleModelsTest, LayerAnimationsContinueOneAnother) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> chains = {
        {"play/cellHanoi.csb", {"break1", "break2", "break3", "break4"}},
        {"play/cellBarrel.csb", {"droped", "droped1"}},
    };
    for (const auto& [file, names] : chains) {
        Loaded model = load(file);
        if (!model.root) continue;
        const auto untouched = LookOf(*model.root);
        model.timeline->gotoFrameAndPause(model.timeline->getAnimation(names.front())->start);
        EXPECT_EQ(LookOf(*model.root), untouched) << file << " changes before its first hit";
        for (size_t i = 0; i + 1 < names.size(); ++i) {
            playToEnd(*model.timeline, names[i]);
            const auto ended = LookOf(*model.root);
            model.timeline->gotoFrameAndPause(model.timeline->getAnimation(names[i + 1])->start);
            EXPECT_EQ(LookOf(*model.root), ended) << file << ": " << names[i] << " -> " << names[i + 1];
        }
    }
}

// The tower shows how many hits are left: smaller after every break, and
// nothing of it left standing once "break4" has burst it.
TEST_F(ObstacleModelsTest, TowerShrinksWithEachBreakAndVanishesOnTheLast) {
    Loaded tower = load("play/cellHanoi.csb");
    ASSERT_TRUE(tower.root);
    Node* body = engine::findChildByPath(tower.root.get(), "tower");
    ASSERT_NE(body, nullptr);
    float previous = body->getScaleY();
    for (const char* name : {"break1", "break2", "break3"}) {
        playToEnd(*tower.timeline, name);
        EXPECT_LT(body->getScaleY(), previous) << name;
        previous = body->getScaleY();
    }
    playToEnd(*tower.timeline, "break4");
    for (const auto& [path, look] : LookOf(*tower.root)) {
        Node* node = NodeAt(*tower.root, path);
        const bool draws = dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::LoadingBar*>(node);
        if (draws) { EXPECT_TRUE(!look.visible || look.opacity == 0) << path; }
    }
}

// Each drop leaves less of the barrel standing: the whole picture goes and
// a shorter cut of it stays.
TEST_F(ObstacleModelsTest, BarrelLosesAPieceWithEachDrop) {
    Loaded barrel = load("play/cellBarrel.csb");
    ASSERT_TRUE(barrel.root);
    auto standing = [&] {
        float percent = 0;
        for (const char* path : {"barrel/whole", "barrel/body2", "barrel/body1"}) {
            Node* node = engine::findChildByPath(barrel.root.get(), path);
            if (!node || !node->isVisible()) continue;
            auto* bar = dynamic_cast<engine::LoadingBar*>(node);
            percent = bar ? bar->getPercent() : 100.f;
        }
        return percent;
    };
    EXPECT_EQ(standing(), 100.f);
    playToEnd(*barrel.timeline, "droped");
    const float afterFirst = standing();
    EXPECT_LT(afterFirst, 100.f);
    EXPECT_GT(afterFirst, 0.f);
    playToEnd(*barrel.timeline, "droped1");
    EXPECT_LT(standing(), afterFirst);
    EXPECT_GT(standing(), 0.f);
}

// The egg's own sprite hides for 91/300 s while this plays 10 points below
// it; the effect must outlast the hiding and end on the painted egg of its
// colour, upright, full size and opaque, exactly where the sprite returns.
TEST_F(ObstacleModelsTest, EggEffectEndsOnThePaintedEggWhereTheSpriteReturns) {
    const std::pair<const char*, const char*> eggs[] = {
        {"play/cellEggYellow.csb", "image/play/eggyellow.png"}, {"play/cellEggRed.csb", "image/play/eggred.png"},
        {"play/cellEggBlue.csb", "image/play/eggblue.png"},     {"play/cellEggGreen.csb", "image/play/egggreen.png"},
        {"play/cellEggPurple.csb", "image/play/eggpurple.png"}, {"play/cellEggOrange.csb", "image/play/eggorange.png"},
    };
    for (const auto& [file, picture] : eggs) {
        SCOPED_TRACE(file);
        Loaded egg = load(file);
        if (!egg.root) continue;
        const engine::Timeline& t = *egg.timeline;
        EXPECT_GE(t.getDuration() / t.getFrameRate() / t.getTimeSpeed(), 91.f / 300.f);
        egg.timeline->gotoFrameAndPlay(0, false);
        step(t.getDuration() + 1);
        std::vector<engine::Sprite*> shown;
        for (const auto& [path, look] : LookOf(*egg.root)) {
            auto* sprite = dynamic_cast<engine::Sprite*>(NodeAt(*egg.root, path));
            if (sprite && look.visible && look.opacity > 0 && sprite->getDisplayedOpacity() > 0)
                shown.push_back(sprite);
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPictureName(), picture);
        EXPECT_EQ(shown[0]->getOpacity(), 255);
        const engine::Vec2 centre = shown[0]->convertToWorldSpace(
            {shown[0]->getContentSize().width / 2, shown[0]->getContentSize().height / 2});
        const engine::Vec2 rootCentre = egg.root->convertToWorldSpace({50, 50});
        EXPECT_NEAR(centre.x - rootCentre.x, 0.f, 0.01f);
        EXPECT_NEAR(centre.y - rootCentre.y, 10.f, 0.01f);
        const Node* group = shown[0]->getParent();
        EXPECT_FLOAT_EQ(group->getRotation(), 0.f);
        EXPECT_FLOAT_EQ(group->getScaleX(), 1.f);
        EXPECT_FLOAT_EQ(group->getScaleY(), 1.f);
    }
}

}  // namespace
