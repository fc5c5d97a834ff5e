// A dialog on screens of other shapes than the design, as it reaches the
// pixels: the view stretches the design to the frame, and the fitted
// dialog root must come out in its drawn proportions, centred, inside the
// screen. A square panel that renders as a square shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/ui/ScaledLayer.h"

namespace {

using engine::Color4;

constexpr float kPanel = 400.f;  // design units, centred in 720 x 1280

struct Extent {
    int left = -1, right = -1, top = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class DialogFitRenderTest : public testing::TestWithParam<engine::Size> {
protected:
    void TearDown() override { engine::Director::getInstance().reset(); }

    // The white panel's pixel box in a frame of the given size.
    Extent renderPanel(engine::Size frame) {
        app = std::make_unique<engine::HeadlessApp>(engine::Size{720, 1280});
        auto& director = engine::Director::getInstance();
        director.setDesignResolutionSize({720, 1280}, engine::ResolutionPolicy::ExactFit);
        director.setFrameSize(frame);
        pro::ScaledLayer::initValues();

        auto scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(Color4{20, 40, 90, 255}, 720, 1280));
        auto root = engine::Node::create();
        auto panel = engine::LayerColor::create(Color4{255, 255, 255, 255}, kPanel, kPanel);
        panel->setPosition({(720 - kPanel) / 2, (1280 - kPanel) / 2});
        root->addChild(panel);
        pro::ScaledLayer::addRootChild(scene.get(), root.get());
        director.runWithScene(scene);
        app->step();

        const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
        engine::OffscreenRenderer image(w, h);
        EXPECT_TRUE(image.isValid());
        image.renderDirector(director);
        image.savePng((std::filesystem::path(testing::TempDir()) /
                       ("plimbo_dialog_fit_" + std::to_string(w) + "x" + std::to_string(h) + ".png"))
                          .string());
        Extent e;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color4 c = image.pixelAt(x, y);
                if (c.r < 240 || c.g < 240 || c.b < 240) continue;
                if (e.left < 0 || x < e.left) e.left = x;
                if (x > e.right) e.right = x;
                if (e.top < 0) e.top = y;
                e.bottom = y;
            }
        return e;
    }

    std::unique_ptr<engine::HeadlessApp> app;
};

// Tall (a modern phone) and wide (a tablet held upright) frames: the panel
// stays square, centred, and inside the frame.
TEST_P(DialogFitRenderTest, PanelKeepsItsShapeAndStaysCentred) {
    const engine::Size frame = GetParam();
    const Extent e = renderPanel(frame);
    ASSERT_GE(e.left, 0) << "panel not drawn";
    // The dialog keeps the scale of the shorter stretch.
    const float unit = std::min(frame.width / 720.f, frame.height / 1280.f);
    EXPECT_NEAR(e.width(), kPanel * unit, 2);
    EXPECT_NEAR(e.height(), e.width(), 2) << "the stretch was not undone";
    EXPECT_NEAR((e.left + e.right) / 2.f, frame.width / 2, 2);
    EXPECT_NEAR((e.top + e.bottom) / 2.f, frame.height / 2, 2);
    EXPECT_GT(e.top, 0);
    EXPECT_LT(e.bottom, frame.height - 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogFitRenderTest,
                         testing::Values(engine::Size{720, 1600}, engine::Size{540, 1170}, engine::Size{900, 1280}));

}  // namespace
