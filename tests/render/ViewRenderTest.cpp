#include <gtest/gtest.h>

#include "engine/core/LayerColor.h"
#include "engine/render/ViewMapping.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Design y grows upwards, pixel y downwards; a mapping that forgot the
// flip or the viewport offset moves everything.
TEST(ViewMappingTest, DesignCornersLandOnViewportCorners) {
    const ViewMapping m(Rect{{10, 20}, {100, 200}}, Size{50, 100});
    EXPECT_EQ(m.toPixels({0, 0}), Vec2(10, 220));
    EXPECT_EQ(m.toPixels({50, 100}), Vec2(110, 20));
    EXPECT_EQ(m.toPixels({25, 50}), Vec2(60, 120));
    EXPECT_FLOAT_EQ(m.getScaleX(), 2.f);
}

class LetterboxTest : public RenderFixture {};

// The design area fills the viewport the policy asks for and nothing is
// drawn into the bars, even by a node that reaches past the design edge.
TEST_F(LetterboxTest, DesignAreaFillsTheViewportAndBarsStayBlack) {
    struct Probe {
        int x, y;
        Color4 expected;
    };
    struct Case {
        const char* name;
        Size frame;
        int imageW, imageH;
        ResolutionPolicy policy;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // 720 x 1440 frame at half size: 40-pixel bars above and below.
        {"tall show-all",
         {720, 1440},
         360,
         720,
         ResolutionPolicy::ShowAll,
         {{180, 20, kBlack}, {180, 700, kBlack}, {180, 60, kWhite}, {180, 660, kWhite}, {2, 360, kWhite}}},
        // 800 x 1280: 40-pixel bars left and right, 20 at half size.
        {"wide show-all",
         {800, 1280},
         400,
         640,
         ResolutionPolicy::ShowAll,
         {{10, 320, kBlack}, {390, 320, kBlack}, {30, 320, kWhite}, {370, 320, kWhite}, {200, 2, kWhite}}},
        {"stretch",
         {720, 1440},
         360,
         720,
         ResolutionPolicy::ExactFit,
         {{180, 2, kWhite}, {180, 717, kWhite}, {2, 360, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Director& d = Director::getInstance();
        d.setDesignResolutionSize({720, 1280}, c.policy);
        d.setFrameSize(c.frame);
        scene->addChild(LayerColor::create(kWhite, 720, 1280));
        if (!d.getRunningScene()) d.runWithScene(scene);
        image = std::make_unique<OffscreenRenderer>(c.imageW, c.imageH);
        image->renderDirector(d);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(::testing::Message() << "pixel " << p.x << "," << p.y);
            EXPECT_TRUE(near(image->pixelAt(p.x, p.y), p.expected));
        }
    }
}

TEST_F(LetterboxTest, NothingSpillsIntoTheBars) {
    Director& d = Director::getInstance();
    d.setDesignResolutionSize({720, 1280}, ResolutionPolicy::ShowAll);
    // Straddles the top edge of the design area.
    Ptr<LayerColor> over = LayerColor::create(kRed, 200, 200);
    over->setPosition({260, 1180});
    scene->addChild(over);
    renderScene(720, 1440);
    EXPECT_TRUE(near(image->pixelAt(360, 85), kRed));
    EXPECT_TRUE(near(image->pixelAt(360, 75), kBlack));
}

}  // namespace
