#pragma once
// Offscreen rendering fixture: the engine fixture's clean Director, private
// picture folder and captured log, a frame the size of the image, pictures
// made with SDL on the spot, and pixel checks on the rendered image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/OffscreenRenderer.h"
#include "tests/engine/EngineFixture.h"

namespace rendertest {

using engine::Color4;

// One band of a test picture: `rows` (or columns) of one colour.
struct Band {
    int length;
    Color4 color;
};

class RenderFixture : public enginetest::EngineFixture {
protected:
    RenderFixture() : EngineFixture("plimbo_render_") {}

    void SetUp() override {
        EngineFixture::SetUp();
        scene = engine::Scene::create();
    }

    void TearDown() override {
        image.reset();
        EngineFixture::TearDown();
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
