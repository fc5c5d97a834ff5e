// The showcase as the program draws it: a headless run of "--demo" and a
// look at the pixels of its screenshot, at the design size 1:1.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

struct Region {
    int x, y, w, h;  // image pixels, origin top-left
};

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class Screenshot {
public:
    explicit Screenshot(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() { SDL_FreeSurface(surface_); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool isLoaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    Rgb at(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    // Share of the region's pixels that pass `test`.
    double share(Region r, const std::function<bool(Rgb)>& test) const {
        int hits = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) hits += test(at(x, y)) ? 1 : 0;
        return static_cast<double>(hits) / (r.w * r.h);
    }

    int count(Region r, Rgb colour, int tolerance) const {
        int hits = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) hits += near(at(x, y), colour, tolerance) ? 1 : 0;
        return hits;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class DemoSceneTest : public ::testing::Test {
protected:
    // The showcase after `frames` frames, as a 720 x 1280 picture.
    std::unique_ptr<Screenshot> shoot(int frames, const std::string& language = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        png_ = std::filesystem::path(::testing::TempDir()) /
               ("plimbo_demo_" + std::string(info->name()) + "_" + std::to_string(frames) + language + ".png");
        std::filesystem::remove(png_);
        const std::string command = std::string("'") + PLIMBO_APP + "' --demo --headless --frames " +
                                    std::to_string(frames) + " --size 720x1280 --scale 1 " +
                                    (language.empty() ? "" : "--lang " + language + " ") + "--screenshot '" +
                                    png_.string() + "' > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        auto shot = std::make_unique<Screenshot>(png_.string());
        EXPECT_TRUE(shot->isLoaded()) << png_;
        if (shot->isLoaded()) {
            EXPECT_EQ(shot->width(), 720);
            EXPECT_EQ(shot->height(), 1280);
        }
        return shot;
    }

    void TearDown() override {
        if (!png_.empty()) std::filesystem::remove(png_);
    }

    std::filesystem::path png_;
};

// Where the layout puts things once the entrance is over (design y flipped).
constexpr Region kTitleName{150, 80, 420, 110};
constexpr Region kTagline{150, 195, 420, 55};
constexpr Region kHint{60, 840, 600, 40};
// Both ends of the button, beside its title.
constexpr Region kButtonEnds[2] = {{200, 990, 70, 50}, {450, 990, 70, 50}};
constexpr Region kButtonTitle{280, 985, 160, 60};
constexpr Rgb kTitleFill{255, 148, 30};
constexpr Rgb kTaglineFill{96, 56, 170};
constexpr Rgb kHintFill{255, 236, 170};

// The six cube colours (the asset pipeline's base colours, MatchType order).
constexpr Rgb kCubeColours[6] = {{0xff, 0xc9, 0x28}, {0xf0, 0x43, 0x3a}, {0x2f, 0x8c, 0xf0},
                                 {0x3c, 0xc6, 0x50}, {0xa4, 0x4d, 0xe3}, {0xff, 0x8a, 0x1e}};

// A layout that fails to load, a nested cube layout that loses its pictures,
// or a cube drawn in the wrong slot would lose a colour from its column.
TEST_F(DemoSceneTest, EveryCubeColourShowsInItsSlot) {
    const auto shot = shoot(120);
    ASSERT_TRUE(shot->isLoaded());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("cube " + std::to_string(i + 1));
        // Column of slot i, tall enough for the whole bounce.
        const Region column{80 + 100 * i, 400, 60, 180};
        EXPECT_GT(shot->count(column, kCubeColours[i], 30), 200);
    }
}

// Text must reach the pixels: the title in its style's fill (a lost style
// draws it white), and the translated lines in either language, each
// drawing its own words (a text left untranslated draws the same in both).
TEST_F(DemoSceneTest, TitleAndTextsInBothLanguagesAreDrawn) {
    const auto english = shoot(120);
    const auto chinese = shoot(120, "zh");
    ASSERT_TRUE(english->isLoaded() && chinese->isLoaded());
    EXPECT_GT(english->count(kTitleName, kTitleFill, 30), 3000);
    for (const Screenshot* shot : {english.get(), chinese.get()}) {
        EXPECT_GT(shot->count(kTagline, kTaglineFill, 40), 300);
        EXPECT_GT(shot->count(kHint, kHintFill, 40), 300);
    }
    int differ = 0;
    for (int y = kTagline.y; y < kTagline.y + kTagline.h; ++y)
        for (int x = kTagline.x; x < kTagline.x + kTagline.w; ++x)
            differ += near(english->at(x, y), kTaglineFill, 40) != near(chinese->at(x, y), kTaglineFill, 40) ? 1 : 0;
    EXPECT_GT(differ, 500);
}

// The Play button is a green face with a white title, not the background
// or a placeholder box.
TEST_F(DemoSceneTest, PlayButtonIsDrawn) {
    const auto shot = shoot(120);
    ASSERT_TRUE(shot->isLoaded());
    const auto green = [](Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    for (const Region& end : kButtonEnds) EXPECT_GT(shot->share(end, green), 0.8);
    EXPECT_GT(shot->count(kButtonTitle, {255, 255, 255}, 20), 800);
}

// The entrance is timeline-driven: on the first frame the title has not
// flown in yet, so its place shows none of its fill.
TEST_F(DemoSceneTest, TitleFliesInFromOffScreen) {
    const auto first = shoot(1);
    ASSERT_TRUE(first->isLoaded());
    EXPECT_LT(first->count(kTitleName, kTitleFill, 30), 50);
}

}  // namespace
