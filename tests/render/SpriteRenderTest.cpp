#include <gtest/gtest.h>

#include "engine/core/LayerColor.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "engine/core/TextureCache.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class SpriteRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Director::getInstance().setDesignResolutionSize({200, 200}, ResolutionPolicy::ShowAll);
    }

    Ptr<Sprite> addSprite(const std::string& file, Vec2 at) {
        Ptr<Sprite> s = Sprite::create(file);
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(at);
        scene->addChild(s);
        return s;
    }

    void addBackground(Color4 c) { scene->addChild(LayerColor::create(c, 200, 200), -1); }
};

// A sprite drawn at the wrong place (y not flipped, anchor ignored) or
// spilling over its box shows up as wrong pixels on either side.
TEST_F(SpriteRenderTest, SolidSpriteCoversExactlyItsBox) {
    writeSolid("red.png", 40, 40, kRed);
    addSprite("red.png", {100, 60});
    renderScene(200, 200);
    EXPECT_TRUE(near(designPixel(100, 60), kRed));
    EXPECT_TRUE(near(designPixel(82, 42), kRed));
    EXPECT_TRUE(near(designPixel(118, 78), kRed));
    EXPECT_TRUE(near(designPixel(100, 84), kBlack));
    EXPECT_TRUE(near(designPixel(100, 36), kBlack));
    EXPECT_TRUE(near(designPixel(124, 60), kBlack));
    EXPECT_TRUE(near(designPixel(100, 140), kBlack));
}

// Rotation must turn the quad clockwise about the anchor; a lost or
// inverted angle leaves a wide bar where a tall one should be.
TEST_F(SpriteRenderTest, RotationTurnsTheQuad) {
    writeSolid("bar.png", 80, 20, kRed);
    Ptr<Sprite> bar = addSprite("bar.png", {100, 100});
    struct Case {
        float degrees;
        Vec2 inside;
        Vec2 outside;
    };
    const Case cases[] = {
        {0, {135, 100}, {100, 135}},
        {90, {100, 135}, {135, 100}},
        {45, {125, 75}, {125, 125}},  // clockwise: the right end goes down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        bar->setRotation(c.degrees);
        renderScene(200, 200);
        EXPECT_TRUE(near(designPixel(c.inside.x, c.inside.y), kRed));
        EXPECT_TRUE(near(designPixel(c.outside.x, c.outside.y), kBlack));
    }
}

// Opacity, tint and blend reach the pixels: a renderer that ignored the
// vertex colour or always blended normally gets these wrong.
TEST_F(SpriteRenderTest, OpacityTintAndBlendMix) {
    struct Case {
        const char* name;
        Color4 tint;
        uint8_t opacity;
        BlendMode blend;
        Color4 background;
        Color4 expected;
    };
    const Case cases[] = {
        {"opaque", kWhite, 255, BlendMode::Normal, kGreen, kWhite},
        {"half opacity", kWhite, 128, BlendMode::Normal, kBlack, {128, 128, 128, 255}},
        {"tinted", {0, 0, 255, 255}, 255, BlendMode::Normal, kGreen, kBlue},
        {"tinted half over green", {255, 0, 0, 255}, 128, BlendMode::Normal, kGreen, {128, 127, 0, 255}},
        {"additive", {255, 0, 0, 255}, 255, BlendMode::Additive, kGreen, {255, 255, 0, 255}},
        {"additive half", {255, 0, 0, 255}, 128, BlendMode::Additive, kGreen, {128, 255, 0, 255}},
    };
    writeSolid("white.png", 40, 40, kWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        addBackground(c.background);
        Ptr<Sprite> s = addSprite("white.png", {100, 100});
        s->setColor({c.tint.r, c.tint.g, c.tint.b});
        s->setOpacity(c.opacity);
        s->setBlendMode(c.blend);
        renderScene(200, 200);
        EXPECT_TRUE(near(designPixel(100, 100), c.expected));
        EXPECT_TRUE(near(designPixel(100, 150), c.background));
    }
}

// Which texture corner lands on which screen corner: flips and regions
// stored turned in a sheet must still show the picture upright.
TEST_F(SpriteRenderTest, OrientationOfThePicture) {
    // Upright: top half red, bottom half blue.
    writePicture("updown.png", 20, 20, {{10, kRed}, {10, kBlue}});
    // The same picture (10 x 20) stored turned clockwise: its top is on the right.
    writePicture("turned.png", 20, 10, {{10, kBlue}, {10, kRed}}, true);
    struct Case {
        const char* name;
        bool turnedInSheet;
        bool flipY;
        float rotation;
        Color4 top;
        Color4 bottom;
    };
    const Case cases[] = {
        {"plain", false, false, 0, kRed, kBlue},
        {"flipped", false, true, 0, kBlue, kRed},
        {"upside down", false, false, 180, kBlue, kRed},
        {"stored turned", true, false, 0, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Ptr<Sprite> s;
        if (c.turnedInSheet) {
            Ptr<Texture> tex = TextureCache::getInstance().addImage("turned.png");
            ASSERT_TRUE(tex);
            s = Sprite::createWithSpriteFrame(make<SpriteFrame>("turned", tex, Rect{{0, 0}, {10, 20}}, true));
            scene->addChild(s);
            s->setAnchorPoint({0.5f, 0.5f});
            s->setPosition({100, 100});
        } else {
            s = addSprite("updown.png", {100, 100});
        }
        s->setScale(4);
        s->setFlippedY(c.flipY);
        s->setRotation(c.rotation);
        renderScene(200, 200);
        EXPECT_TRUE(near(designPixel(100, 120), c.top));
        EXPECT_TRUE(near(designPixel(100, 80), c.bottom));
    }
}

// A missing picture, and one whose header reads but whose pixels do not
// decode, must both still show a box where the picture should be.
TEST_F(SpriteRenderTest, PicturesThatCannotBeShownDrawAPlaceholder) {
    // A PNG signature and header with no image data behind it.
    writeFile("broken.png", enginetest::pngHeader(50, 50));
    for (const char* name : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        scene->removeAllChildren();
        addSprite(name, {100, 100});
        renderScene(200, 200);
        // Away from the cross and the name, inside the box.
        const Color4 fill = designPixel(100 + 15, 100 - 22);
        EXPECT_GT(fill.r, 60);
        EXPECT_GT(fill.r, fill.g);
        EXPECT_TRUE(near(designPixel(100, 170), kBlack));
    }
    bool loggedBroken = false;
    for (const std::string& line : logs) loggedBroken |= line.find("broken.png") != std::string::npos;
    EXPECT_TRUE(loggedBroken);
}

}  // namespace
