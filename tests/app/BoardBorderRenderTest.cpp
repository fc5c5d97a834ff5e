// The board frame as it reaches the pixels: the shipped border pieces
// rendered offscreen at 1 unit per pixel, so a gap between pieces, a piece
// in the wrong place or a rim that spills away from the board shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/board/Grid.h"
#include "game/board/ImageLibrary.h"
#include "game/level/BorderBuilder.h"
#include "game/level/LevelContext.h"
#include "tests/play/border_shape.h"

namespace {

constexpr int kImageSize = 400;
constexpr float kBoardOrigin = 100.f;  // design position of cell (0, 0)'s centre

class BoardBorderRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<engine::HeadlessApp>(engine::Size{kImageSize, kImageSize});
        savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().addSearchPath(PLIMBO_RES_DIR);
        context = std::make_unique<LevelContext>();
        ImageLibrary::getInstance().init();
    }

    void TearDown() override {
        grid.reset();
        image.reset();
        engine::Director::getInstance().reset();
        context.reset();
        engine::FileUtils::getInstance().setSearchPaths(savedPaths);
    }

    // Builds the shape's frame and renders it; the picture is kept under the
    // test's name in the temporary folder for a look.
    void render(const std::vector<std::string>& shape) {
        auto scene = engine::Scene::create();
        auto boardNode = engine::Node::create();
        boardNode->setPosition({kBoardOrigin, kBoardOrigin});
        scene->addChild(boardNode);
        grid = bordertest::ShapeGrid(shape, boardNode.get());
        BorderBuilder(grid.get(), ImageLibrary::getInstance().borderSprites).Build();
        engine::Director::getInstance().runWithScene(scene);
        app->step();
        image = std::make_unique<engine::OffscreenRenderer>(kImageSize, kImageSize);
        ASSERT_TRUE(image->isValid());
        image->renderDirector(engine::Director::getInstance());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        image->savePng(
            (std::filesystem::path(::testing::TempDir()) / ("plimbo_border_" + std::string(info->name()) + ".png"))
                .string());
    }

    // Pixel at a point of the board node (row up), one unit per pixel.
    engine::Color4 at(float x, float y) const {
        return image->pixelAt(static_cast<int>(kBoardOrigin + x), static_cast<int>(kImageSize - (kBoardOrigin + y)));
    }

    static bool same(engine::Color4 a, engine::Color4 b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    static std::string text(engine::Color4 c) {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    }

    std::unique_ptr<engine::HeadlessApp> app;
    std::unique_ptr<LevelContext> context;  // the border's pictures live in it
    std::vector<std::string> savedPaths;
    std::unique_ptr<Grid> grid;
    std::unique_ptr<engine::OffscreenRenderer> image;
};

// A hole in the middle: the board is one unbroken fill across piece seams,
// the hole and the outside stay clear a little way from the rim, and the
// rim lies on each board edge, inner ones included.
TEST_F(BoardBorderRenderTest, HoleIsFramedAndBoardHasNoSeams) {
    render({"XXX", "X.X", "XXX"});
    const engine::Color4 fill = at(0, 0);
    const engine::Color4 clear = image->pixelAt(2, 2);
    ASSERT_FALSE(same(fill, clear, 20)) << "the board is not drawn: " << text(fill);

    // Along the bottom row and up the left column, through every seam.
    for (int u = -40; u <= 240; ++u) {
        EXPECT_TRUE(same(at(static_cast<float>(u), 0), fill)) << "bottom row at " << u << ": " << text(at(u, 0));
        EXPECT_TRUE(same(at(0, static_cast<float>(u)), fill)) << "left column at " << u << ": " << text(at(0, u));
    }
    EXPECT_TRUE(same(at(100, 100), clear)) << "hole centre " << text(at(100, 100));
    // 12 units off an edge is past the rim: nothing there.
    EXPECT_TRUE(same(at(100, 62), clear)) << "inside the hole, near its bottom edge";
    EXPECT_TRUE(same(at(-62, 100), clear)) << "outside the left edge";
    EXPECT_TRUE(same(at(100, 262), clear)) << "outside the top edge";
    EXPECT_TRUE(same(at(262, 262), clear)) << "outside the top-right corner";
    // The rim: light, just off the board line.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{100, 54}, {54, 100}, {-54, 100}, {100, 254}}) {
        const engine::Color4 rim = at(x, y);
        EXPECT_GT(rim.r + rim.g + rim.b, 450) << "no rim at (" << x << ", " << y << "): " << text(rim);
    }
}

// Cells that touch only at corners: each pinch point keeps the two board
// quarters filled and the other two clear.
TEST_F(BoardBorderRenderTest, PinchPointsKeepOnlyTheDiagonalCells) {
    render({"X.X", ".X.", "X.X"});
    const engine::Color4 fill = at(100, 100);
    const engine::Color4 clear = image->pixelAt(2, 2);
    ASSERT_FALSE(same(fill, clear, 20));
    for (const auto& [px, py] : std::vector<std::pair<float, float>>{{50, 50}, {150, 50}, {50, 150}, {150, 150}}) {
        const bool rising = (px < 100) == (py < 100);  // bottom-left and top-right cells on the board
        SCOPED_TRACE("pinch at (" + std::to_string(px) + ", " + std::to_string(py) + ")");
        EXPECT_TRUE(same(at(px + 14, py + 14), rising ? fill : clear)) << text(at(px + 14, py + 14));
        EXPECT_TRUE(same(at(px - 14, py - 14), rising ? fill : clear)) << text(at(px - 14, py - 14));
        EXPECT_TRUE(same(at(px - 14, py + 14), rising ? clear : fill)) << text(at(px - 14, py + 14));
        EXPECT_TRUE(same(at(px + 14, py - 14), rising ? clear : fill)) << text(at(px + 14, py - 14));
    }
}

}  // namespace
