#pragma once
// Offscreen rendering fixture: a clean Director whose frame is the image
// size, a private picture folder as the only search path, pictures made
// with SDL on the spot, and pixel checks on the rendered image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/OffscreenRenderer.h"

namespace rendertest {

using engine::Color4;

// One band of a test picture: `rows` (or columns) of one colour.
struct Band {
    int length;
    Color4 color;
};

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::resetLogOnce();
        engine::setLogSink([this](std::string_view line) { logs.emplace_back(line); });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) /
              ("plimbo_render_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({dir.string()});
        scene = engine::Scene::create();
    }

    void TearDown() override {
        image.reset();
        engine::Director::getInstance().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::setLogSink(nullptr);
        engine::FileUtils::getInstance().setSearchPaths(savedPaths);
        std::filesystem::remove_all(dir);
    }

    // A w x h picture of horizontal bands from the top (or vertical bands
    // from the left), saved as PNG under `name`.
    void writePicture(const std::string& name, int w, int h, const std::vector<Band>& bands, bool vertical = false) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        int at = 0;
        for (const Band& b : bands) {
            const SDL_Rect r = vertical ? SDL_Rect{at, 0, b.length, h} : SDL_Rect{0, at, w, b.length};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, b.color.r, b.color.g, b.color.b, b.color.a));
            at += b.length;
        }
        const std::string path = (dir / name).string();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    void writeSolid(const std::string& name, int w, int h, Color4 color) { writePicture(name, w, h, {{h, color}}); }

    // Runs `scene` with the given frame size and renders it into an image of that size.
    void renderScene(int w, int h) {
        engine::Director& d = engine::Director::getInstance();
        d.setFrameSize({static_cast<float>(w), static_cast<float>(h)});
        if (!d.getRunningScene()) d.runWithScene(scene);
        image = std::make_unique<engine::OffscreenRenderer>(w, h);
        ASSERT_TRUE(image->isValid());
        image->renderDirector(d);
    }

    // Pixel at a design point, for a frame that shows design 1:1 (origin bottom-left).
    Color4 designPixel(float x, float y) const {
        const float h = engine::Director::getInstance().getDesignResolutionSize().height;
        return image->pixelAt(static_cast<int>(x), static_cast<int>(h - y));
    }

    std::filesystem::path dir;
    std::vector<std::string> logs;
    std::vector<std::string> savedPaths;
    engine::Ptr<engine::Scene> scene;
    std::unique_ptr<engine::OffscreenRenderer> image;
};

constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kWhite{255, 255, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};

// Colours match when every channel is within `tolerance` (blending rounds).
inline ::testing::AssertionResult near(Color4 actual, Color4 expected, int tolerance = 3) {
    const auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ") expected ("
               << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
