#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

class ScrollViewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = ScrollView::create({720, 1280}, ScrollDirection::Vertical);
        view->setInnerContainerSize({720, 5000});  // in bounds: y from -3720 up to 0
        view->addScrollListener([this](ScrollView*, ScrollViewEvent e) { heard.push_back(e); });
        scene->addChild(view);
    }

    float y() const { return view->getInnerContainerPosition().y; }
    int count(ScrollViewEvent e) const { return static_cast<int>(std::count(heard.begin(), heard.end(), e)); }

    // A finger drag from `from` to `to` in `steps` moves, one frame apart.
    void drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        app->touchBegan(from);
        for (int i = 1; i <= steps; ++i) {
            app->step();
            app->touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        if (release) app->touchEnded(to);
    }

    Ptr<ScrollView> view;
    std::vector<ScrollViewEvent> heard;
};

// Percent 0 shows the top of the inner container, 100 its bottom; values
// outside 0..100 are clamped (the map dialog computes its percent).
TEST_F(ScrollViewTest, JumpToPercentVertical) {
    const std::pair<float, float> cases[] = {{0, -3720}, {100, 0}, {50, -1860}, {25, -2790}, {-10, -3720}, {250, 0}};
    for (auto [percent, expected] : cases) {
        view->jumpToPercentVertical(percent);
        EXPECT_FLOAT_EQ(y(), expected) << percent;
        EXPECT_FALSE(view->isMoving());
    }
}

// A jump lands exactly where asked, without animation, and is reported
// once; jumping to where it already is reports nothing.
TEST_F(ScrollViewTest, OffsetJumpIsExactAndReported) {
    view->setInnerContainerPosition({0, -1234.5f});
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -1234.5f}));
    view->setInnerContainerPosition({0, -1234.5f});
    EXPECT_EQ(heard, (std::vector<ScrollViewEvent>{ScrollViewEvent::Scrolling}));
    app->step(30);
    EXPECT_FLOAT_EQ(y(), -1234.5f);
}

// The inner container is never smaller than the view, and shrinking it
// pulls the scroll position back into the new bounds.
TEST_F(ScrollViewTest, InnerSizeAtLeastTheViewAndPositionClamped) {
    view->setInnerContainerPosition({0, -3000});
    view->setInnerContainerSize({100, 2000});
    EXPECT_EQ(view->getInnerContainerSize(), (Size{720, 2000}));
    EXPECT_FLOAT_EQ(y(), -720.f);
    view->setInnerContainerSize({0, 0});
    EXPECT_EQ(view->getInnerContainerSize(), (Size{720, 1280}));
    EXPECT_FLOAT_EQ(y(), 0.f);
}

// The container follows the finger on the view's own axis only.
TEST_F(ScrollViewTest, DragFollowsTheFingerVertically) {
    view->setInnerContainerPosition({0, -1000});
    view->setInertiaScrollEnabled(false);
    drag({360, 600}, {500, 700}, 4);
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -900}));
    app->step(30);
    EXPECT_FLOAT_EQ(y(), -900.f);
}

// Dragged past the bottom edge the container follows at half speed and,
// once let go, springs back to the edge within a short time, reporting the
// bounce once. Without bouncing it stops at the edge.
TEST_F(ScrollViewTest, OverDragBouncesBackIntoBounds) {
    drag({360, 600}, {360, 800}, 4, false);
    EXPECT_FLOAT_EQ(y(), 100.f);
    app->touchEnded({360, 800});
    app->step(60);
    EXPECT_FLOAT_EQ(y(), 0.f);
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(count(ScrollViewEvent::BounceBottom), 1);
    EXPECT_EQ(count(ScrollViewEvent::ScrollingEnded), 1);

    view->jumpToPercentVertical(0);  // the top edge
    drag({360, 800}, {360, 600}, 4);
    app->step(60);
    EXPECT_FLOAT_EQ(y(), -3720.f);
    EXPECT_EQ(count(ScrollViewEvent::BounceTop), 1);

    view->setBounceEnabled(false);
    drag({360, 800}, {360, 600}, 4, false);
    EXPECT_FLOAT_EQ(y(), -3720.f);
    app->touchEnded({360, 600});
}

// A flick keeps gliding after the finger lifts, slows down and stops in
// bounds; with inertia off the container stays where the finger left it.
TEST_F(ScrollViewTest, FlickGlidesThenStops) {
    view->setInnerContainerPosition({0, -3000});
    drag({360, 600}, {360, 750}, 3);
    EXPECT_FLOAT_EQ(y(), -2850.f);
    app->step(30);
    const float gliding = y();
    EXPECT_GT(gliding, -2850.f + 200);
    app->step(300);
    EXPECT_FALSE(view->isMoving());
    EXPECT_GE(y(), -3720.f);
    EXPECT_LE(y(), 0.f);
    EXPECT_GT(y(), gliding);

    view->setInertiaScrollEnabled(false);
    view->setInnerContainerPosition({0, -3000});
    drag({360, 600}, {360, 750}, 3);
    app->step(30);
    EXPECT_FLOAT_EQ(y(), -2850.f);
}

// Buttons in the list still click on a tap, but a drag that starts on one
// scrolls the list and cancels the press: no click.
TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsWithoutClick) {
    Ptr<Button> b = Button::create();
    b->setContentSize({200, 100});
    b->setPosition(360, 1640);
    view->addInnerChild(b);
    view->setInnerContainerPosition({0, -1000});  // button drawn at y 590..690
    view->setInertiaScrollEnabled(false);
    record(*b, "b");

    app->tap({360, 640});
    EXPECT_EQ(events, (std::vector<std::string>{"b.began", "b.ended", "b.click"}));

    events.clear();
    drag({360, 640}, {360, 740}, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"b.began", "b.cancelled"}));
    EXPECT_FLOAT_EQ(y(), -900.f);
}

// A button scrolled out of the view cannot be touched there, even though
// it is still in the tree and visible.
TEST_F(ScrollViewTest, ClippedChildrenTakeNoTouches) {
    view->setContentSize({720, 640});
    Ptr<Button> b = Button::create();
    b->setContentSize({200, 100});
    b->setPosition(360, 900);  // above the 640-high view
    view->addInnerChild(b);
    int clicks = 0;
    b->addClickEventListener([&](Widget*) { ++clicks; });
    app->tap({360, 900});
    EXPECT_EQ(clicks, 0);
    view->setClippingEnabled(false);
    app->tap({360, 900});
    EXPECT_EQ(clicks, 1);
}

// Children added before the view is on stage (as a layout loader adds
// them) go into the inner container; a copy keeps them, its settings and
// its own working inner container.
TEST_F(ScrollViewTest, LayoutChildrenAdoptedAndCloneKeepsThem) {
    Ptr<ScrollView> offStage = ScrollView::create({450, 1280});
    offStage->setInnerContainerSize({450, 20020});
    offStage->setBounceEnabled(false);
    offStage->addChild(Node::create(), 3, "row");
    ASSERT_EQ(offStage->getChildren().size(), 1u);
    EXPECT_NE(offStage->getInnerContainer()->getChildByName("row"), nullptr);

    Ptr<ScrollView> copy = ptr_cast<ScrollView>(offStage->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getChildren().size(), 1u);
    EXPECT_NE(copy->getInnerContainer(), offStage->getInnerContainer());
    EXPECT_NE(copy->getInnerContainer()->getChildByName("row"), nullptr);
    EXPECT_EQ(copy->getInnerContainerSize(), (Size{450, 20020}));
    EXPECT_FALSE(copy->isBounceEnabled());
    copy->jumpToPercentVertical(0);
    EXPECT_FLOAT_EQ(copy->getInnerContainerPosition().y, 1280.f - 20020.f);
    EXPECT_FLOAT_EQ(offStage->getInnerContainerPosition().y, 0.f);
}

}  // namespace
