#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class TextRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (!std::filesystem::exists(TextCache::defaultFontPath())) GTEST_SKIP() << "no default font";
        image = std::make_unique<OffscreenRenderer>(200, 100);
        ASSERT_TRUE(image->isValid());
    }

    static DrawCommand text(const std::string& s, int hAlign, Color4 color) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = s;
        cmd.fontSize = 24;
        cmd.hAlign = hAlign;
        cmd.color = color;
        // A 180 x 40 box from (10, 30) in a 200 x 100 design.
        cmd.corners[0] = {10, 30};
        cmd.corners[1] = {190, 30};
        cmd.corners[2] = {190, 70};
        cmd.corners[3] = {10, 70};
        return cmd;
    }

    void draw(const DrawCommand& cmd) {
        DrawList list;
        list.commands.push_back(cmd);
        image->render(list, Rect{{0, 0}, {200, 100}}, Size{200, 100});
    }

    // Horizontal extent of the lit pixels, and whether any lit pixel is
    // outside the box or not of the text's colour.
    struct Ink {
        int minX = 1000, maxX = -1;
        bool outsideBox = false;
        bool offColour = false;
    };
    Ink ink() const {
        Ink r;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const Color4 c = image->pixelAt(x, y);
                if (c.r < 40 && c.g < 40 && c.b < 40) continue;
                r.minX = std::min(r.minX, x);
                r.maxX = std::max(r.maxX, x);
                r.outsideBox |= x < 10 || x >= 190 || y < 30 || y >= 70;
                r.offColour |= c.g > 10 || c.b > 10;
            }
        return r;
    }
};

// Text shows in its box, in its colour, on the side its alignment asks for.
TEST_F(TextRenderTest, TextIsTintedAndAligned) {
    struct Case {
        int hAlign;
        int minX, maxX;  // bounds the ink must stay within
    };
    const Case cases[] = {{-1, 10, 110}, {0, 50, 150}, {1, 90, 190}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hAlign);
        draw(text("Plimbo", c.hAlign, kRed));
        const Ink i = ink();
        ASSERT_LT(i.minX, i.maxX) << "no text drawn";
        EXPECT_GE(i.minX, c.minX);
        EXPECT_LE(i.maxX, c.maxX);
        EXPECT_FALSE(i.outsideBox);
        EXPECT_FALSE(i.offColour);
    }
}

// A font name that is not found falls back to the default font rather
// than drawing nothing.
TEST_F(TextRenderTest, MissingFontFallsBackToTheDefault) {
    DrawCommand cmd = text("Plimbo", 0, kRed);
    cmd.font = "fonts/NoSuchFont.ttf";
    draw(cmd);
    const Ink i = ink();
    EXPECT_LT(i.minX, i.maxX);
}

// A label that changes every frame (a counter) must not keep every text
// it ever showed.
TEST_F(TextRenderTest, UnusedTextsAreDropped) {
    TextCache& cache = image->getRenderer()->getTexts();
    for (int i = 0; i < 300; ++i) { draw(text(std::to_string(i), 0, kWhite)); }
    EXPECT_LT(cache.size(), 200u);
    // One text shown every frame stays.
    const TextImage first = cache.get("steady", "", 24);
    for (int i = 0; i < 300; ++i) draw(text("steady", 0, kWhite));
    EXPECT_EQ(cache.get("steady", "", 24).texture, first.texture);
}

}  // namespace
