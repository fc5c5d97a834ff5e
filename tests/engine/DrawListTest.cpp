#include <gtest/gtest.h>

#include "engine/core/DrawContext.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class DrawListTest : public enginetest::EngineFixture {
protected:
    // Placeholder sprites draw their name, which makes the order readable.
    static Ptr<Sprite> box(const std::string& name) {
        Ptr<Sprite> s = Sprite::create(name);
        s->setContentSize({10, 10});
        s->setAnchorPoint({0, 0});
        return s;
    }

    static std::vector<std::string> order(const DrawList& list) {
        std::vector<std::string> names;
        for (const DrawCommand& c : list.commands) names.push_back(c.text);
        return names;
    }
};

// Painter's order: negative-z children under their parent, the rest over
// it, ascending z, ties by insertion; hidden subtrees draw nothing.
TEST_F(DrawListTest, PaintersOrderAndHiddenSubtrees) {
    auto scene = Scene::create();
    Ptr<Sprite> board = box("board");
    scene->addChild(board, 0);
    board->addChild(box("above2"), 2);
    board->addChild(box("below"), -1);
    board->addChild(box("above1a"), 1);
    board->addChild(box("above1b"), 1);
    Ptr<Sprite> hidden = box("hidden");
    hidden->setVisible(false);
    hidden->addChild(box("hiddenChild"));
    board->addChild(hidden, 1);
    board->getChildren()[1]->addChild(box("belowChild"), 0);
    scene->addChild(box("mask"), -10000);
    Director::getInstance().runWithScene(scene);

    DrawList list;
    Director::getInstance().collectDrawList(list);
    // clang-format off
    EXPECT_EQ(order(list), (std::vector<std::string>{"mask", "below", "belowChild", "board", "above1a", "above1b",
                                                     "above2"}));
    // clang-format on
}

// Commands carry world corners (nested scale and position) and the
// displayed opacity and colour with cascading.
TEST_F(DrawListTest, WorldCornersAndDisplayedLook) {
    Ptr<Node> root = Node::create();
    root->setPosition(100, 200);
    root->setScale(2);
    root->setOpacity(128);
    root->setCascadeOpacityEnabled(true);
    root->setColor({255, 0, 0});
    root->setCascadeColorEnabled(true);
    Ptr<Sprite> s = box("item");
    s->setPosition(5, 5);
    s->setOpacity(255);
    s->setColor({255, 255, 100});
    root->addChild(s);

    DrawList list;
    collectDrawCommands(*root, Affine{}, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.corners[0], (Vec2{110, 210}));
    EXPECT_EQ(c.corners[1], (Vec2{130, 210}));
    EXPECT_EQ(c.corners[2], (Vec2{130, 230}));
    EXPECT_EQ(c.corners[3], (Vec2{110, 230}));
    EXPECT_EQ(c.color, (Color4{255, 0, 0, 128}));

    // Offscreen: any subtree can be drawn with its own parent transform.
    DrawList offscreen;
    collectDrawCommands(*s, Affine{}, offscreen);
    ASSERT_EQ(offscreen.commands.size(), 1u);
    EXPECT_EQ(offscreen.commands[0].corners[0], (Vec2{5, 5}));
    EXPECT_EQ(offscreen.commands[0].color, (Color4{255, 255, 100, 255}));
}

// The popup mask is a solid quad of its size, colour and alpha.
TEST_F(DrawListTest, ColourLayerDrawsSolidQuad) {
    Ptr<LayerColor> mask = LayerColor::create({0, 0, 0, 180}, 1440, 2560);
    mask->setScale(0.5f);
    DrawList list;
    collectDrawCommands(*mask, Affine{}, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::SolidQuad);
    EXPECT_EQ(list.commands[0].color, (Color4{0, 0, 0, 180}));
    EXPECT_EQ(list.commands[0].corners[2], (Vec2{720, 1280}));
    auto copy = ptr_cast<LayerColor>(mask->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getContentSize(), (Size{1440, 2560}));
    EXPECT_EQ(copy->getOpacity(), 180);
}

}  // namespace
