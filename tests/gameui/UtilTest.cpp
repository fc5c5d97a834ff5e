// What every screen does with its layout: typed look-ups by path, button
// wiring and the press feel driven through the input seam as a finger
// would, and the fit of a dialog root to screens of other shapes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"
#include "game/ui/ScaledLayer.h"
#include "game/ui/Util.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Node;
using engine::Ptr;
using engine::Vec2;

constexpr const char* kDialog = R"({"root": {"name": "scene", "children": [
    {"name": "root", "position": [360, 640], "children": [
        {"kind": "Sprite", "name": "bg", "picture": "bg.png"},
        {"kind": "Button", "name": "btnPlay", "normal": "btn.png", "size": [200, 80], "position": [0, -200]},
        {"kind": "CheckBox", "name": "music", "background": "box.png", "cross": "tick.png", "size": [60, 60],
         "position": [0, 200]},
        {"kind": "Text", "name": "title", "text": "Level 3"},
        {"kind": "LoadingBar", "name": "bar", "picture": "bar.png"}]}]},
    "timeline": {"duration": 5}})";

class UtilTest : public enginetest::EngineFixture {
protected:
    UtilTest() : EngineFixture("plimbo_util_") {}

    void SetUp() override {
        EngineFixture::SetUp();
        engine::LayoutLoader::clearCache();
        writeFile("bg.png", enginetest::pngHeader(500, 700));
        for (const char* name : {"btn.png", "box.png", "tick.png", "bar.png"})
            writeFile(name, enginetest::pngHeader(60, 60));
        writeText("dialog.csb", kDialog);
        app = std::make_unique<engine::HeadlessApp>();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        SoundManager::setEffectPlayer([this](const std::string& file) { played.push_back(file); });
    }

    void TearDown() override {
        SoundManager::setEffectPlayer({});
        scene.reset();
        app.reset();
        engine::LayoutLoader::clearCache();
        EngineFixture::TearDown();
    }

    Ptr<Node> loadDialog() {
        Ptr<Node> root = Util::loadCCSScene("dialog.csb", scene.get(), 3);
        app->step();
        return root;
    }

    bool logged(const std::string& part) const {
        for (const std::string& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<engine::HeadlessApp> app;
    Ptr<engine::Scene> scene;
    std::vector<std::string> played;
};

// Loading hands back the root (and timeline) and puts it under the parent
// at the asked z; a missing file gives nothing and adds nothing.
TEST_F(UtilTest, LoadCCSSceneAddsTheRootAtItsZ) {
    Ptr<Node> root;
    Ptr<engine::Timeline> timeline;
    Ptr<engine::Timeline> returned = Util::loadCCSScene("dialog.csb", &root, &timeline, scene.get(), 7);
    ASSERT_TRUE(root);
    EXPECT_EQ(returned, timeline);
    EXPECT_TRUE(timeline);
    EXPECT_EQ(root->getParent(), scene.get());
    EXPECT_EQ(root->getLocalZOrder(), 7);

    Ptr<Node> loose = Util::loadCCSScene("dialog.csb", nullptr, 0);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->getParent(), nullptr);

    const size_t children = scene->getChildren().size();
    EXPECT_FALSE(Util::loadCCSScene("nope.csb", scene.get(), 0));
    EXPECT_EQ(scene->getChildren().size(), children);
}

// Each kind is answered only as itself: a renamed node or a node of
// another kind answers null, so the screen skips that control.
TEST_F(UtilTest, GetChildNodeAnswersOnlyTheAskedKind) {
    Ptr<Node> dialog = loadDialog();
    Node* d = dialog.get();
    EXPECT_NE(Util::getChildNode(d, "root/bg"), nullptr);
    EXPECT_NE(Util::getChildNode<engine::Sprite>(d, "root/bg"), nullptr);
    EXPECT_NE(Util::getChildNode<engine::Button>(d, "root/btnPlay"), nullptr);
    EXPECT_NE(Util::getChildNode<engine::Widget>(d, "root/btnPlay"), nullptr);
    EXPECT_NE(Util::getChildNode<engine::CheckBox>(d, "root/music"), nullptr);
    EXPECT_NE(Util::getChildNode<engine::Text>(d, "root/title"), nullptr);
    EXPECT_NE(Util::getChildNode<engine::LoadingBar>(d, "root/bar"), nullptr);

    EXPECT_EQ(Util::getChildNode<engine::Button>(d, "root/title"), nullptr);
    EXPECT_EQ(Util::getChildNode<engine::ParticleSystem>(d, "root/bg"), nullptr);
    EXPECT_EQ(Util::getChildNode(d, "root/nothere/btnPlay"), nullptr);
    EXPECT_TRUE(logged("!!! ERROR:getChildNode: nothere"));
}

// A click wired through the look-up fires on a real tap; one that missed
// wires nothing. Buttons get the zoom the caller asks for (0: none).
TEST_F(UtilTest, GetChildNodeWiresClicksAndZoom) {
    Ptr<Node> dialog = loadDialog();
    int clicks = 0;
    auto* play = Util::getChildNode<engine::Button>(dialog.get(), "root/btnPlay", [&](engine::Widget*) { ++clicks; });
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getZoomScale(), 0.f);
    int wrong = 0;
    EXPECT_EQ(Util::getChildNode<engine::Button>(dialog.get(), "root/title", [&](engine::Widget*) { ++wrong; }),
              nullptr);
    EXPECT_FALSE(Util::getChildNode<engine::Text>(dialog.get(), "root/title")->getClickEventListener());

    app->tap({360, 440});
    app->step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wrong, 0);
}

// The check box reports its selection through the listener it was given.
TEST_F(UtilTest, GetChildCheckBoxReportsSelection) {
    Ptr<Node> dialog = loadDialog();
    std::vector<engine::CheckBoxEventType> events;
    auto* box = Util::getChildCheckBox(dialog.get(), "root/music",
                                       [&](engine::CheckBox*, engine::CheckBoxEventType e) { events.push_back(e); });
    ASSERT_NE(box, nullptr);
    app->tap({360, 840});
    app->tap({360, 840});
    EXPECT_EQ(events, (std::vector{engine::CheckBoxEventType::Selected, engine::CheckBoxEventType::Unselected}));
    EXPECT_EQ(Util::getChildCheckBox(dialog.get(), "root/btnPlay", {}), nullptr);
}

// The press feel: 0.92 while held, 1 with the click sound on release and on
// cancel; a touch listener the button already had still hears every phase.
TEST_F(UtilTest, PressFeelShrinksWhileHeldAndClicksOnRelease) {
    Ptr<Node> dialog = loadDialog();
    std::vector<engine::TouchEventType> heard;
    auto* play = Util::getChildNode<engine::Button>(
        dialog.get(), "root/btnPlay", {}, [&](engine::Widget*, engine::TouchEventType t) { heard.push_back(t); });
    Util::applyDefaultButtonPressFx(play);

    app->touchBegan({360, 440});
    EXPECT_FLOAT_EQ(play->getScaleX(), 0.92f);
    EXPECT_TRUE(played.empty());
    app->touchMoved({365, 440});
    EXPECT_FLOAT_EQ(play->getScaleX(), 0.92f);
    app->touchEnded({365, 440});
    EXPECT_FLOAT_EQ(play->getScaleX(), 1.f);
    EXPECT_EQ(played, std::vector<std::string>{"sound/buttonClick.wav"});

    app->touchBegan({360, 440});
    app->touchMoved({360, 1200});  // dragged off: the press is cancelled or ends outside
    app->touchEnded({360, 1200});
    EXPECT_FLOAT_EQ(play->getScaleX(), 1.f);
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(heard.front(), engine::TouchEventType::Began);
    EXPECT_GE(heard.size(), 5u);
    Util::applyDefaultButtonPressFx(nullptr);
}

TEST(UtilSplit, KeepsNonEmptyPartsInOrder) {
    struct Case {
        const char* text;
        const char* separators;
        std::vector<std::string> parts;
    };
    for (const Case& c : {Case{"a,b,c", ",", {"a", "b", "c"}}, Case{",,a;;b,", ",;", {"a", "b"}}, Case{"", ",", {}},
                          Case{",,,", ",", {}}, Case{"whole", "", {"whole"}}, Case{"3|12 7", "| ", {"3", "12", "7"}}})
        EXPECT_EQ(Util::my_split(c.text, c.separators), c.parts) << '"' << c.text << '"';
}

// --- pro::ScaledLayer ------------------------------------------------------------

struct Screen {
    float width, height;
    engine::ResolutionPolicy policy;
    float rate;              // expected
    Vec2 position;           // of a root added at (0, 0)
    float sx, sy;            // its scale
    float bannerX, bannerY;  // a mode-2 node's scale
};

class ScaledLayerTest : public UtilTest, public testing::WithParamInterface<Screen> {};

// On a tall stretched screen the root is squeezed back and centred (720 x
// 1600: scale y 0.8, raised by 128); the design shape, a scaled copy of it
// and a letterboxed wide screen are left as drawn.
TEST_P(ScaledLayerTest, FitsTheDialogRootToTheScreen) {
    const Screen& s = GetParam();
    auto& director = engine::Director::getInstance();
    director.setDesignResolutionSize({720, 1280}, s.policy);
    director.setFrameSize({s.width, s.height});
    pro::ScaledLayer::initValues();
    EXPECT_NEAR(pro::ScaledLayer::getRate(), s.rate, 1e-4);

    Ptr<Node> root = Util::loadCCSScene("dialog.csb", nullptr, 0);
    pro::ScaledLayer::addRootChild(scene.get(), root.get());
    EXPECT_EQ(root->getParent(), scene.get());
    EXPECT_NEAR(root->getPosition().x, s.position.x, 1e-3);
    EXPECT_NEAR(root->getPosition().y, s.position.y, 1e-3);
    EXPECT_NEAR(root->getScaleX(), s.sx, 1e-4);
    EXPECT_NEAR(root->getScaleY(), s.sy, 1e-4);

    // Mode 2 widens the other axis of a single node.
    Ptr<Node> banner = Node::create();
    pro::ScaledLayer::adjustNodeScale(banner.get(), 2);
    EXPECT_NEAR(banner->getScaleX(), s.bannerX, 1e-4);
    EXPECT_NEAR(banner->getScaleY(), s.bannerY, 1e-4);
}

using engine::ResolutionPolicy;
INSTANTIATE_TEST_SUITE_P(
    Screens, ScaledLayerTest,
    testing::Values(Screen{720, 1600, ResolutionPolicy::ExactFit, 1.25f, {0, 128}, 1, 0.8f, 1.25f, 1},
                    Screen{720, 1280, ResolutionPolicy::ExactFit, 1.f, {0, 0}, 1, 1, 1, 1},
                    Screen{1080, 1920, ResolutionPolicy::ExactFit, 1.f, {0, 0}, 1, 1, 1, 1},
                    Screen{900, 1280, ResolutionPolicy::ExactFit, 0.8f, {72, 0}, 0.8f, 1, 1, 1.25f},
                    Screen{1200, 1280, ResolutionPolicy::ShowAll, 1.f, {0, 0}, 1, 1, 1, 1}));

}  // namespace
