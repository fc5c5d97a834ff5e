#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutNodeFactory.h"
#include "engine/layout/NodePath.h"
#include "tests/layout/LayoutFixture.h"

using namespace engine;

namespace {

const char* const kDialog = R"({
  "root": {"name": "scene", "size": [720, 1280], "children": [
    {"name": "root", "tag": 3, "position": [360, 640], "anchor": [0.5, 0.5], "scale": [2, 0.5],
     "rotation": 30, "visible": false, "opacity": 128, "color": [10, 20, 300], "cascadeOpacity": true,
     "userText": "Edge:Top", "size": [100, 50], "children": [
       {"kind": "Sprite", "name": "icon", "picture": "image/icon.png", "z": 5, "flipX": true},
       {"name": "btn_play", "tag": 320, "z": -1},
       {"name": "panel", "children": [{"name": "txt_lvl"}]}
    ]}
  ]}
})";

class LayoutLoaderTest : public layouttest::LayoutFixture {};

// Every shared property in the file must reach the node; a dropped field
// would silently misplace a whole dialog.
TEST_F(LayoutLoaderTest, AppliesCommonPropertiesAndDrawingOrder) {
    writeFile("image/icon.png", enginetest::pngHeader(40, 30));
    writeText("dlg.csb", kDialog);
    LayoutLoadResult r = LayoutLoader::load("dlg.csb");
    ASSERT_TRUE(r.root);
    ASSERT_TRUE(r.timeline);
    EXPECT_EQ(r.root->getName(), "scene");
    EXPECT_EQ(r.root->getContentSize(), (Size{720, 1280}));

    Node* root = findNodeByPath(r.root.get(), "root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 3);
    EXPECT_EQ(root->getPosition(), (Vec2{360, 640}));
    EXPECT_EQ(root->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(root->getScaleX(), 2.f);
    EXPECT_EQ(root->getScaleY(), 0.5f);
    EXPECT_EQ(root->getRotation(), 30.f);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(root->getOpacity(), 128);
    EXPECT_EQ(root->getColor(), (Color3{10, 20, 255}));
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    EXPECT_EQ(root->getUserText(), "Edge:Top");
    EXPECT_EQ(root->getContentSize(), (Size{100, 50}));

    auto* icon = findNodeByPath<Sprite>(r.root.get(), "root/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPictureName(), "image/icon.png");
    EXPECT_EQ(icon->getContentSize(), (Size{40, 30}));
    EXPECT_TRUE(icon->isFlippedX());
    EXPECT_EQ(icon->getLocalZOrder(), 5);
    const std::vector<Node*> order = root->childrenInDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.front()->getName(), "btn_play");
    EXPECT_EQ(order.back()->getName(), "icon");
    EXPECT_TRUE(logs.empty());
}

// Screens find their nodes by path and kind; asking for the wrong kind must
// answer nothing rather than a node the caller would misuse.
TEST_F(LayoutLoaderTest, TypedPathLookup) {
    writeText("dlg.csb", kDialog);
    Ptr<Node> scene = LayoutLoader::load("dlg.csb").root;
    ASSERT_TRUE(scene);
    logs.clear();  // the icon's picture is missing here
    EXPECT_NE(findNodeByPath<Sprite>(scene.get(), "root/icon"), nullptr);
    EXPECT_EQ(findNodeByPath<Node>(scene.get(), "root/panel/txt_lvl")->getName(), "txt_lvl");
    EXPECT_EQ(findNodeByPath(scene.get(), ""), scene.get());
    EXPECT_EQ(findNodeByPath<Sprite>(scene.get(), "root/btn_play"), nullptr);
    EXPECT_TRUE(logs.empty()) << "a wrong kind is not a missing name";
}

// The game's tests look for this exact diagnostic, naming the missing part
// of the path (first, middle or last), and the lookup must stop there.
TEST_F(LayoutLoaderTest, MissingNameIsLoggedWithTheMissingPart) {
    writeText("dlg.csb", kDialog);
    Ptr<Node> scene = LayoutLoader::load("dlg.csb").root;
    const struct {
        const char* path;
        const char* missing;
    } cases[] = {{"nothing", "nothing"},
                 {"root/lost/txt_lvl", "lost"},
                 {"root/panel/txt_score", "txt_score"},
                 {"root/icon/child", "child"}};
    for (const auto& c : cases) {
        logs.clear();
        EXPECT_EQ(findNodeByPath<Node>(scene.get(), c.path), nullptr) << c.path;
        ASSERT_EQ(logs.size(), 1u) << c.path;
        EXPECT_EQ(logs[0], std::string("!!! ERROR:getChildNode: ") + c.missing);
    }
    logs.clear();
    EXPECT_EQ(findChildByPath(scene.get(), "root/lost"), nullptr);
    EXPECT_TRUE(logs.empty()) << "the quiet lookup must stay quiet";
}

// A missing or broken layout must give an empty result and one log line,
// never a crash, however often the game asks for it.
TEST_F(LayoutLoaderTest, MissingOrBrokenFileGivesEmptyResultLoggedOnce) {
    const struct {
        const char* name;
        const char* content;  // nullptr: no file
        const char* log;
    } cases[] = {
        {"none.csb", nullptr, "missing layout: none.csb"},
        {"broken.csb", R"({"root": {"name": )", "layout broken.csb: broken JSON at offset"},
        {"noroot.csb", R"({"timeline": {}})", "layout noroot.csb: needs a \"root\" node object"},
        {"array.csb", R"([1, 2])", "layout array.csb: needs a \"root\" node object"},
    };
    for (const auto& c : cases) {
        if (c.content) writeText(c.name, c.content);
        logs.clear();
        for (int i = 0; i < 2; ++i) {
            LayoutLoadResult r = LayoutLoader::load(c.name);
            EXPECT_FALSE(r.root) << c.name;
            EXPECT_FALSE(r.timeline) << c.name;
        }
        EXPECT_FALSE(LayoutLoader::exists(c.name));
        ASSERT_EQ(logs.size(), 1u) << c.name;
        EXPECT_EQ(logs[0].rfind(c.log, 0), 0u) << logs[0];
    }
}

// Bad entries inside a good file are reported and skipped: an unknown kind
// becomes a plain node that keeps its children, a bad field keeps the default.
TEST_F(LayoutLoaderTest, BadEntriesAreSkippedWithALogLine) {
    writeText("odd.csb", R"({"root": {"children": [
        {"kind": "Gizmo", "name": "g", "position": [1, 2], "children": [{"name": "inner"}]},
        {"name": "p", "position": "up", "scale": 3},
        42
    ]}})");
    LayoutLoadResult r = LayoutLoader::load("odd.csb");
    ASSERT_TRUE(r.root);
    Node* g = findNodeByPath(r.root.get(), "g");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(typeid(*g), typeid(Node));
    EXPECT_EQ(g->getPosition(), (Vec2{1, 2}));
    EXPECT_NE(findNodeByPath(r.root.get(), "g/inner"), nullptr);
    Node* p = findNodeByPath(r.root.get(), "p");
    EXPECT_EQ(p->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(p->getScaleY(), 3.f);
    EXPECT_EQ(r.root->getChildren().size(), 2u);
    EXPECT_TRUE(logged("layout odd.csb: root/g: unknown kind \"Gizmo\", plain node used"));
    EXPECT_TRUE(logged("layout odd.csb: root/p: bad \"position\""));
    EXPECT_TRUE(logged("layout odd.csb: root/#2: a node must be an object"));
}

// Widget and particle kinds come from other modules through the factory;
// the loader must use them, apply the shared properties and put the file's
// children where the kind says (a scroll view's inner container). Loads
// hand out deep copies, so a kind keeps itself through clone().
TEST_F(LayoutLoaderTest, RegisteredKindsAreCreatedByTheirCreator) {
    struct Labelled : Node {
        std::string label;
        Ptr<Node> clone() const override {
            Ptr<Labelled> copy = make<Labelled>();
            copy->label = label;
            copyPropertiesTo(*copy);
            return copy;
        }
    };
    LayoutNodeFactory::getInstance().registerKind(
        "TestLabelled",
        [](const rapidjson::Value& v) -> Ptr<Node> {
            Ptr<Labelled> n = make<Labelled>();
            n->label = v.HasMember("label") ? v["label"].GetString() : "";
            Ptr<Node> inner = Node::create();
            inner->setName("inner");
            n->addChild(inner);
            return n;
        },
        [](Node& created) { return created.getChildByName("inner"); });
    writeText("w.csb", R"({"root": {"children": [
        {"kind": "TestLabelled", "name": "w", "label": "Play", "tag": 9, "children": [{"name": "c"}]}]}})");
    Ptr<Node> root = LayoutLoader::load("w.csb").root;
    auto* w = findNodeByPath<Labelled>(root.get(), "w");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label, "Play");
    EXPECT_EQ(w->getTag(), 9);
    EXPECT_NE(findChildByPath(root.get(), "w/inner/c"), nullptr);
    EXPECT_EQ(w->getChildren().size(), 1u);
}

// Files are read once: every load is an independent copy of the cached
// template, so changing one instance never shows up in the next.
TEST_F(LayoutLoaderTest, LoadsAreIndependentCopiesOfOneCachedRead) {
    writeText("dlg.csb", kDialog);
    Ptr<Node> first = LayoutLoader::load("dlg.csb").root;
    findNodeByPath(first.get(), "root")->setPosition(1, 1);
    findNodeByPath(first.get(), "root/panel")->removeFromParent();

    writeText("dlg.csb", R"({"root": {"name": "changed"}})");
    Ptr<Node> second = LayoutLoader::load("dlg.csb").root;
    EXPECT_EQ(second->getName(), "scene");
    EXPECT_EQ(findNodeByPath(second.get(), "root")->getPosition(), (Vec2{360, 640}));
    EXPECT_NE(findNodeByPath(second.get(), "root/panel/txt_lvl"), nullptr);

    LayoutLoader::clearCache();
    EXPECT_EQ(LayoutLoader::load("dlg.csb").root->getName(), "changed");
}

// Effects are deep copies of templates: names, tags, user text and the
// sprite's picture must survive, or lookups and edge rules break on copies.
TEST_F(LayoutLoaderTest, DeepCopyKeepsIdentityAndKindData) {
    writeText("dlg.csb", kDialog);
    Ptr<Node> scene = LayoutLoader::load("dlg.csb").root;
    Ptr<Node> copy = scene->clone();
    Node* root = findNodeByPath(copy.get(), "root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 3);
    EXPECT_EQ(root->getUserText(), "Edge:Top");
    EXPECT_EQ(findNodeByPath(copy.get(), "root/btn_play")->getTag(), 320);
    auto* icon = findNodeByPath<Sprite>(copy.get(), "root/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPictureName(), "image/icon.png");
    EXPECT_NE(icon, findNodeByPath<Sprite>(scene.get(), "root/icon"));
}

}  // namespace

namespace {

// A model added by code that never touches its timeline (the bomb's idle
// wobble) must still animate: the file can ask to play on load.
TEST_F(LayoutLoaderTest, PlayOnLoadStartsTheFilesOwnAnimation) {
    writeText("play/cellBomb.csb", R"({"root": {"children": [{"name": "fuse"}]},
        "timeline": {"animations": {"boot": [0, 3], "idle": [4, 8]}, "playOnLoad": {"animation": "idle"},
                     "tracks": {"fuse": {"scale": [{"frame": 4, "value": 1}, {"frame": 8, "value": 2}]}}}})");
    LayoutLoadResult bomb = LayoutLoader::load("play/cellBomb.csb");
    ASSERT_TRUE(bomb.root);
    EXPECT_TRUE(bomb.timeline->isPlaying());
    EXPECT_TRUE(bomb.timeline->isLooping());
    EXPECT_EQ(bomb.timeline->getStartFrame(), 4);
    step(2);
    EXPECT_EQ(findNodeByPath(bomb.root.get(), "fuse")->getScaleX(), 1.5f);

    writeText("bad.csb", R"({"root": {}, "timeline": {"playOnLoad": {"animation": "nope"}}})");
    LayoutLoadResult bad = LayoutLoader::load("bad.csb");
    ASSERT_TRUE(bad.root);
    EXPECT_FALSE(bad.timeline->isPlaying());
    EXPECT_TRUE(logged("layout bad.csb: timeline: \"playOnLoad\" names no animation \"nope\""));
}

}  // namespace

namespace {

// A slip in one timeline entry must cost only that entry: the rest still
// plays and each fault is named once.
TEST_F(LayoutLoaderTest, BadTimelineEntriesAreSkippedTheRestPlays) {
    writeText("t.csb", R"({"root": {"children": [{"name": "box"}]}, "timeline": {
        "animations": {"bad": [5, 2], "ok": [0, 4]},
        "tracks": {"box": {"wobble": [{"frame": 0, "value": 1}],
                           "position": [{"frame": 0, "value": "x"}, {"frame": 2, "value": [4, 4], "ease": "Wobbly"},
                                        {"frame": 4, "value": [8, 8]}]}},
        "events": [{"name": "noframe"}]}})");
    LayoutLoadResult r = LayoutLoader::load("t.csb");
    ASSERT_TRUE(r.root);
    EXPECT_FALSE(r.timeline->hasAnimation("bad"));
    r.timeline->play("ok", false);
    step(3);
    EXPECT_EQ(findNodeByPath(r.root.get(), "box")->getPosition(), (Vec2{6, 6})) << "linear after an unknown ease";
    for (const char* line : {
             "layout t.csb: timeline: animation \"bad\" needs [start, end] with 0 <= start <= end",
             "layout t.csb: timeline: \"box\" wobble: unknown property",
             "layout t.csb: timeline: \"box\" position key 0: bad value for position",
             "layout t.csb: timeline: \"box\" position key 1: unknown ease, linear used",
             "layout t.csb: timeline: event 0 needs a frame >= 0 and a name",
         })
        EXPECT_EQ(logCount(line), 1) << line;
}

}  // namespace
