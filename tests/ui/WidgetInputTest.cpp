#include <gtest/gtest.h>

#include "engine/core/InputDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

using Words = std::vector<std::string>;

class WidgetInputTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        writeFile("btn.png", enginetest::pngHeader(100, 50));
        writeFile("btn_down.png", enginetest::pngHeader(100, 50));
        writeFile("btn_off.png", enginetest::pngHeader(100, 50));
        button = Button::create("btn.png", "btn_down.png", "btn_off.png");
        place(button, {360, 640}, {100, 50});  // covers x 310..410, y 615..665
        record(*button, "b");
    }

    Ptr<Button> button;
};

// A press and release inside clicks exactly once; a touch that never began
// on the button does nothing, even if it ends there.
TEST_F(WidgetInputTest, OneClickPerPressInsideNoneOutside) {
    app->tap({360, 640});
    EXPECT_EQ(events, (Words{"b.began", "b.ended", "b.click"}));

    events.clear();
    app->tap({100, 100});
    app->touchBegan({100, 100});
    app->touchMoved({360, 640});
    app->touchEnded({360, 640});
    EXPECT_TRUE(events.empty());
}

// Sliding off the button and letting go outside is a change of mind: the
// press is cancelled and nothing clicks. Sliding back in before letting go
// still clicks.
TEST_F(WidgetInputTest, ReleaseOutsideCancelsReleaseBackInsideClicks) {
    app->touchBegan({360, 640});
    app->touchMoved({360, 800});
    EXPECT_FALSE(button->isHighlighted());
    app->touchEnded({360, 800});
    EXPECT_EQ(events, (Words{"b.began", "b.moved", "b.cancelled"}));

    events.clear();
    app->touchBegan({360, 640});
    app->touchMoved({360, 800});
    app->touchMoved({370, 650});
    app->touchEnded({370, 650});
    EXPECT_EQ(events, (Words{"b.began", "b.moved", "b.moved", "b.ended", "b.click"}));
}

// A disabled or touch-disabled button takes no touch at all, so the touch
// reaches what lies behind it; an enabled one swallows it.
TEST_F(WidgetInputTest, DisabledButtonLetsTouchesThroughEnabledSwallows) {
    Ptr<Layer> behind = Layer::create();
    int behindTouches = 0;
    Ptr<TouchListener> l = TouchListener::create();
    l->onTouchBegan = [&](const Touch&) {
        ++behindTouches;
        return true;
    };
    behind->addEventListener(l);
    scene->addChild(behind, -1);

    app->tap({360, 640});
    EXPECT_EQ(behindTouches, 0);

    for (bool disableByEnabled : {true, false}) {
        events.clear();
        behindTouches = 0;
        button->setEnabled(!disableByEnabled);
        button->setTouchEnabled(disableByEnabled);
        app->tap({360, 640});
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(behindTouches, 1);
    }
}

// The hit area follows the widget's transform: a button scaled by 2 inside
// a moved parent is hit at its drawn size, not at its unscaled rect.
TEST_F(WidgetInputTest, HitTestUsesWorldTransform) {
    Ptr<Node> parent = Node::create();
    parent->setPosition(100, 0);
    scene->addChild(parent);
    button->removeFromParent();
    parent->addChild(button);
    button->setScale(2);
    // Drawn at x 360..560 (centre 460), y 590..690.
    app->tap({545, 685});
    app->tap({300, 640});
    EXPECT_EQ(events, (Words{"b.began", "b.ended", "b.click"}));
}

// While held the pressed picture shows, grown by the zoom scale about the
// centre; on release the normal picture comes back at its size. Zoom 0
// (what screens set) keeps the size.
TEST_F(WidgetInputTest, ZoomAndPressedPictureWhileHeld) {
    auto picture = [&] { return drawn(*button).commands.at(0); };
    EXPECT_EQ(picture().texturePath.find("btn_down"), std::string::npos);

    app->touchBegan({360, 640});
    DrawCommand held = picture();
    EXPECT_NE(held.texturePath.find("btn_down"), std::string::npos);
    EXPECT_FLOAT_EQ(quadSize(held).width, 110.f);
    EXPECT_FLOAT_EQ(quadSize(held).height, 55.f);
    EXPECT_FLOAT_EQ(held.corners[0].x, 305.f);
    app->touchMoved({360, 900});  // out: no longer highlighted, no zoom
    EXPECT_FLOAT_EQ(quadSize(picture()).width, 100.f);
    app->touchEnded({360, 900});

    button->setZoomScale(0);
    app->touchBegan({360, 640});
    EXPECT_FLOAT_EQ(quadSize(picture()).width, 100.f);
    app->touchEnded({360, 640});
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);  // the node's own scale is never touched

    button->setEnabled(false);
    EXPECT_NE(picture().texturePath.find("btn_off"), std::string::npos);
}

// A click toggles the box and reports the new state; setting it from code
// reports nothing; a disabled box does not toggle.
TEST_F(WidgetInputTest, CheckBoxTogglesAndReports) {
    writeFile("box.png", enginetest::pngHeader(60, 60));
    writeFile("tick.png", enginetest::pngHeader(60, 60));
    Ptr<CheckBox> box = CheckBox::create("box.png", "tick.png");
    place(box, {100, 100}, {60, 60});
    Words reports;
    box->addSelectionListener([&](CheckBox* c, CheckBoxEventType e) {
        reports.push_back(std::string(e == CheckBoxEventType::Selected ? "selected" : "unselected") +
                          (c->isSelected() ? "+" : "-"));
    });

    app->tap({100, 100});
    app->tap({100, 100});
    EXPECT_EQ(reports, (Words{"selected+", "unselected-"}));

    box->setSelected(true);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(drawn(*box).commands.size(), 2u);  // background and tick

    box->setEnabled(false);
    app->tap({100, 100});
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(reports.size(), 2u);
}

// A cancelled touch (scene change, lost window) ends the press without a click.
TEST_F(WidgetInputTest, CancelledTouchNeverClicks) {
    app->touchBegan({360, 640});
    Director::getInstance().getInputDispatcher().cancelAllTouches();
    app->touchEnded({360, 640});
    EXPECT_EQ(events, (Words{"b.began", "b.cancelled"}));
    EXPECT_FALSE(button->isHighlighted());
}

// A copy keeps look, flags, user data and children but not the callbacks
// (they belong to the screen that set them); it is clickable on its own.
TEST_F(WidgetInputTest, CloneKeepsDataNotCallbacks) {
    button->setUserData(7);
    button->setZoomScale(0);
    button->setTitleText("Play");
    button->setEnabled(false);
    button->addChild(Node::create(), 0, "count");

    Ptr<Button> copy = ptr_cast<Button>(button->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getUserData(), 7);
    EXPECT_FLOAT_EQ(copy->getZoomScale(), 0.f);
    EXPECT_EQ(copy->getTitleText(), "Play");
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_TRUE(copy->isTouchEnabled());
    EXPECT_NE(copy->getChildByName("count"), nullptr);
    EXPECT_EQ(copy->getNormalPicture().getName(), "btn.png");

    button->removeFromParent();
    copy->setEnabled(true);
    scene->addChild(copy);
    app->tap({360, 640});
    EXPECT_TRUE(events.empty());  // the original's callbacks stayed with it
    int clicks = 0;
    copy->addClickEventListener([&](Widget*) { ++clicks; });
    app->tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
