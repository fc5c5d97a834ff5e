#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

class PictureWidgetTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        writeFile("bar.png", enginetest::pngHeader(200, 20));
    }

    static DrawCommand only(const DrawList& list) {
        EXPECT_EQ(list.commands.size(), 1u);
        return list.commands.at(0);
    }
};

// Percent is clamped to 0..100 whatever a caller computes (a score above
// the top star, a negative count, a division by zero).
TEST_F(PictureWidgetTest, LoadingBarPercentIsClamped) {
    const std::pair<float, float> cases[] = {{42.5f, 42.5f}, {-5, 0}, {150, 100}, {NAN, 0}, {INFINITY, 100}, {0, 0}};
    Ptr<LoadingBar> bar = LoadingBar::create("bar.png");
    for (auto [in, out] : cases) {
        bar->setPercent(in);
        EXPECT_FLOAT_EQ(bar->getPercent(), out) << in;
    }
}

// The bar shows a cut of its picture, quad and source shortened alike, from
// the left or from the right; at 0 it draws nothing.
TEST_F(PictureWidgetTest, LoadingBarCutsThePicture) {
    Ptr<LoadingBar> bar = LoadingBar::create("bar.png", 25);
    bar->setAnchorPoint({0, 0});
    const DrawCommand& ltr = only(drawn(*bar));
    EXPECT_FLOAT_EQ(ltr.corners[0].x, 0.f);
    EXPECT_FLOAT_EQ(ltr.corners[1].x, 50.f);
    EXPECT_FLOAT_EQ(ltr.src.origin.x, 0.f);
    EXPECT_FLOAT_EQ(ltr.src.size.width, 50.f);
    EXPECT_FLOAT_EQ(ltr.src.size.height, 20.f);

    bar->setDirection(LoadingBarDirection::RightToLeft);
    const DrawCommand& rtl = only(drawn(*bar));
    EXPECT_FLOAT_EQ(rtl.corners[0].x, 150.f);
    EXPECT_FLOAT_EQ(rtl.corners[1].x, 200.f);
    EXPECT_FLOAT_EQ(rtl.src.origin.x, 150.f);
    EXPECT_FLOAT_EQ(rtl.src.size.width, 50.f);

    bar->setPercent(0);
    EXPECT_TRUE(drawn(*bar).commands.empty());
}

// A bar from a sheet frame stored rotated cuts along the texture's height,
// where the picture's width lies.
TEST_F(PictureWidgetTest, LoadingBarCutsARotatedFrame) {
    Ptr<Texture> sheet = TextureCache::getInstance().addImage("bar.png");
    ASSERT_TRUE(sheet);
    // Upright 100 x 10, stored turned at (0, 0) as 10 wide, 100 high.
    SpriteFrameCache::getInstance().addSpriteFrame(make<SpriteFrame>("fill", sheet, Rect{{0, 0}, {100, 10}}, true),
                                                   "fill");
    Ptr<LoadingBar> bar = LoadingBar::create("fill", 40);
    EXPECT_EQ(bar->getContentSize(), (Size{100, 10}));
    const DrawCommand& c = only(drawn(*bar));
    EXPECT_TRUE(c.srcRotated);
    EXPECT_FLOAT_EQ(c.src.size.width, 10.f);
    EXPECT_FLOAT_EQ(c.src.size.height, 40.f);
    EXPECT_FLOAT_EQ(quadSize(c).width, 40.f);
}

// An image view takes its picture's size until a size is set; then the
// picture stretches to it, also after loading another picture (goal icons
// are loaded, then sized to height 70).
TEST_F(PictureWidgetTest, ImageViewSizeFollowsPictureUntilSet) {
    writeFile("icon.png", enginetest::pngHeader(50, 100));
    Ptr<ImageView> v = ImageView::create("icon.png", PictureSource::File);
    EXPECT_EQ(v->getContentSize(), (Size{50, 100}));
    v->setContentSize({35, 70});
    v->loadTexture("bar.png");
    EXPECT_EQ(v->getContentSize(), (Size{35, 70}));
    EXPECT_EQ(quadSize(only(drawn(*v))), (Size{35, 70}));
    EXPECT_NE(only(drawn(*v)).texturePath.find("bar.png"), std::string::npos);
    v->setSizeFromPicture();
    EXPECT_EQ(v->getContentSize(), (Size{200, 20}));
}

// Frame, file or either: a name that only exists as a file is missing as a
// frame. Missing pictures draw a placeholder with the name, logged once.
TEST_F(PictureWidgetTest, PictureSourcesAndMissingPictures) {
    EXPECT_FALSE(ImageView::create("bar.png", PictureSource::FrameOrFile)->getPicture().isPlaceholder());
    EXPECT_FALSE(ImageView::create("bar.png", PictureSource::File)->getPicture().isPlaceholder());
    Ptr<ImageView> asFrame = ImageView::create("bar.png", PictureSource::Frame);
    EXPECT_TRUE(asFrame->getPicture().isPlaceholder());

    Ptr<ImageView> gone = ImageView::create("image/none.png");
    ImageView::create("image/none.png");
    const DrawCommand& c = only(drawn(*gone));
    EXPECT_EQ(c.kind, DrawCommand::Kind::Placeholder);
    EXPECT_EQ(c.text, "image/none.png");
    EXPECT_EQ(logCount("missing picture: image/none.png"), 1);
}

}  // namespace
