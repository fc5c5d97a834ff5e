/*
 * Loads small JSON layouts through LayoutLoader and checks the widget tree that comes back. The
 * fixture registers the UI kinds and writes the pictures and font style the layouts name, then
 * each test writes its own layout, loads it and finds nodes by path and class. The checks compare
 * the widgets' getters with the values in the JSON, and captured log lines show how unknown words
 * are reported. The kinds have to be registered before a load, since the loader gets its widget
 * classes from there.
 */
#include <gtest/gtest.h>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodePath.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutKinds.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

class UiLayoutKindsTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Both tests load layouts by file name, so the cache is emptied here and again in TearDown
        // to keep a parsed layout from outliving the test that wrote it.
        LayoutLoader::clearCache();
        registerUiLayoutKinds();
        // The base SetUp has to run first, because it prepares the asset folder these files go
        // into. The sizes matter: 120 x 60 is expected back as the pause button's content size.
        writeFile("btn.png", enginetest::pngHeader(120, 60));
        writeFile("bar.png", enginetest::pngHeader(300, 30));
        writeText("fonts/numberwhite.fnt", R"({"size": 28})");
    }
    void TearDown() override {
        LayoutLoader::clearCache();
        UiFixture::TearDown();
    }
};

// Every widget kind comes out of a layout file as its own class with its
// own fields, so screens can look them up by kind (a text asked for as a
// button answers nothing).
TEST_F(UiLayoutKindsTest, LayoutMakesEveryWidgetKind) {
    writeText("ui.csb", R"({"root": {"name": "root", "children": [
        {"kind": "Widget", "name": "menucover", "touchEnabled": true, "size": [720, 1280]},
        {"kind": "Button", "name": "pausebtn", "normal": "btn.png", "pressed": "btn.png", "zoomScale": 0,
         "title": "||", "tag": 5, "enabled": false},
        {"kind": "CheckBox", "name": "chk", "background": "btn.png", "cross": "btn.png", "selected": true},
        {"kind": "Text", "name": "move_count", "text": "25", "fontSize": 40, "align": "left",
         "textColor": [255, 0, 0]},
        {"kind": "BitmapText", "name": "label", "fnt": "fonts/numberwhite.fnt", "text": "12"},
        {"kind": "ImageView", "name": "icon1", "picture": "btn.png", "source": "file", "userData": -1},
        {"kind": "LoadingBar", "name": "scorebar", "picture": "bar.png", "percent": 140,
         "direction": "rightToLeft"},
        {"kind": "ScrollView", "name": "scroll", "size": [450, 1280], "innerSize": [450, 20020],
         "bounce": false, "children": [{"kind": "Node", "name": "row"}]}
    ]}})");
    LayoutLoadResult r = LayoutLoader::load("ui.csb");
    ASSERT_TRUE(r.root);
    // A plain pointer that owns nothing: r.root keeps the tree alive, so r must outlast the widget
    // pointers looked up below.
    Node* root = r.root.get();

    auto* cover = findNodeByPath<Widget>(root, "menucover");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->isTouchEnabled());

    auto* pause = findNodeByPath<Button>(root, "pausebtn");
    ASSERT_TRUE(pause);
    EXPECT_FLOAT_EQ(pause->getZoomScale(), 0.f);
    EXPECT_EQ(pause->getTitleText(), "||");
    EXPECT_EQ(pause->getTag(), 5);
    EXPECT_FALSE(pause->isEnabled());
    // The layout gives this button no size, so it takes that of its normal picture.
    EXPECT_EQ(pause->getContentSize(), (Size{120, 60}));
    EXPECT_EQ(findNodeByPath<Button>(root, "move_count"), nullptr);

    auto* chk = findNodeByPath<CheckBox>(root, "chk");
    ASSERT_TRUE(chk);
    EXPECT_TRUE(chk->isSelected());

    auto* moves = findNodeByPath<Text>(root, "move_count");
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->getString(), "25");
    EXPECT_FLOAT_EQ(moves->getFontSize(), 40.f);
    EXPECT_EQ(moves->getTextHorizontalAlignment(), TextHAlign::Left);
    // The layout lists only three numbers, so alpha is filled in as 255.
    EXPECT_EQ(moves->getTextColor(), (Color4{255, 0, 0, 255}));

    auto* label = findNodeByPath<BitmapText>(root, "label");
    ASSERT_TRUE(label);
    // The layout entry has no font size; 28 comes from the .fnt style written in SetUp.
    EXPECT_FLOAT_EQ(label->getFontSize(), 28.f);
    EXPECT_EQ(label->getString(), "12");

    auto* icon = findNodeByPath<ImageView>(root, "icon1");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getUserData(), -1);
    EXPECT_EQ(icon->getPicture().getSource(), PictureSource::File);

    auto* bar = findNodeByPath<LoadingBar>(root, "scorebar");
    ASSERT_TRUE(bar);
    // The layout asks for 140, which is clamped to 100.
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.f);
    EXPECT_EQ(bar->getDirection(), LoadingBarDirection::RightToLeft);

    auto* scroll = findNodeByPath<ScrollView>(root, "scroll");
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->getContentSize(), (Size{450, 1280}));
    EXPECT_EQ(scroll->getInnerContainerSize(), (Size{450, 20020}));
    EXPECT_FALSE(scroll->isBounceEnabled());
    // The row is listed as a direct child of the scroll view but ends up inside its inner
    // container, so it scrolls with the content.
    EXPECT_NE(scroll->getInnerContainer()->getChildByName("row"), nullptr);
}

// An unknown word keeps the default and says so once, instead of failing the layout.
TEST_F(UiLayoutKindsTest, UnknownWordsKeepDefaults) {
    writeText("bad.csb", R"({"root": {"children": [
        {"kind": "Text", "name": "t", "text": "x", "align": "middle"},
        {"kind": "LoadingBar", "name": "b", "picture": "bar.png", "direction": "upwards"}]}})");
    LayoutLoadResult r = LayoutLoader::load("bad.csb");
    ASSERT_TRUE(r.root);
    EXPECT_EQ(findNodeByPath<Text>(r.root.get(), "t")->getTextHorizontalAlignment(), TextHAlign::Center);
    EXPECT_EQ(findNodeByPath<LoadingBar>(r.root.get(), "b")->getDirection(), LoadingBarDirection::LeftToRight);
    // The count is exact, so a repeated message would fail as well as a missing one.
    EXPECT_EQ(logCount("layout: unknown \"align\" value \"middle\", default used"), 1);
    EXPECT_EQ(logCount("layout: unknown \"direction\" value \"upwards\", default used"), 1);
}

}  // namespace
