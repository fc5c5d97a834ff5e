/*
 * These tests write small pictures and JSON sheets to disk, build sprites and frames from them,
 * and check the sizes, draw commands and log lines that come out. The sprite tests come first and
 * cover placeholders, drawing, swapping a picture and cloning. The rest feed sheets to
 * SpriteFrameCache, a single shared instance, and then look frames up by name or through
 * resolve(). A sheet has to be added before its names can be found. Several checks count log
 * lines, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/DrawContext.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
using enginetest::pngHeader;

namespace {

class SpriteTest : public enginetest::EngineFixture {};

// A missing picture must still show where it belongs (named box, 100 x 100)
// and be reported once, not once per sprite or per frame.
TEST_F(SpriteTest, MissingPictureIsANamedPlaceholderLoggedOnce) {
    Ptr<Sprite> a = Sprite::create("image/play/nothing.png");
    Ptr<Sprite> b = Sprite::create("image/play/nothing.png");
    Ptr<Sprite> c = Sprite::createWithSpriteFrameName("nothing_frame.png");
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->getTexture(), nullptr);
    EXPECT_EQ(a->getPictureName(), "image/play/nothing.png");
    EXPECT_EQ(a->getContentSize(), (Size{100, 100}));
    EXPECT_EQ(c->getPictureName(), "nothing_frame.png");
    // Both a and b asked for this name, yet one line is expected, so the report is tied to the
    // picture name rather than to the sprite.
    EXPECT_EQ(logCount("missing picture: image/play/nothing.png"), 1);
    EXPECT_EQ(logCount("missing picture: nothing_frame.png"), 1);

    // With the centre anchor, a 40 x 30 box at (200, 300) spans 200 - 20 to 200 + 20 and 300 - 15
    // to 300 + 15. That gives the corners (180, 285) and (220, 315) checked below.
    b->setContentSize({40, 30});
    b->setPosition(200, 300);
    const DrawList list = drawn(*b);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    EXPECT_EQ(cmd.kind, DrawCommand::Kind::Placeholder);
    EXPECT_EQ(cmd.text, "image/play/nothing.png");
    EXPECT_EQ(cmd.corners[0], (Vec2{180, 285}));
    EXPECT_EQ(cmd.corners[2], (Vec2{220, 315}));
}

// Sprites from files take the picture's pixel size and centre anchor.
TEST_F(SpriteTest, FromFileTakesTexturePixelSize) {
    writeFile("image/play/cube.png", pngHeader(96, 88));
    Ptr<Sprite> s = Sprite::create("image/play/cube.png");
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelSize(), (Size{96, 88}));
    EXPECT_EQ(s->getContentSize(), (Size{96, 88}));
    EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(logs.empty());
}

// Copying a template's picture (ImageLibrary-style) must not reset the
// item's place or look.
TEST_F(SpriteTest, SetSpriteFrameChangesOnlyThePicture) {
    writeFile("a.png", pngHeader(10, 20));
    writeFile("b.png", pngHeader(30, 40));
    Ptr<Sprite> item = Sprite::create("a.png");
    Ptr<Sprite> templ = Sprite::create("b.png");
    Ptr<Node> board = Node::create();
    board->addChild(item, 17);
    // Position, scale, anchor, colour, opacity, visibility and z-order all get distinctive values,
    // so a swap that rebuilt the item would show up in at least one check.
    item->setPosition(5, 6);
    item->setScale(0.5f, -2);
    item->setAnchorPoint({0, 1});
    item->setColor({1, 2, 3});
    item->setOpacity(77);
    item->setVisible(false);

    // Content size follows the new picture, going from 10 x 20 to 30 x 40, and is the one layout
    // value expected to change.
    item->setSpriteFrame(templ->getSpriteFrame());
    EXPECT_EQ(item->getTexture()->getPath(), templ->getTexture()->getPath());
    EXPECT_EQ(item->getContentSize(), (Size{30, 40}));
    EXPECT_EQ(item->getPosition(), (Vec2{5, 6}));
    EXPECT_EQ(item->getScaleX(), 0.5f);
    EXPECT_EQ(item->getScaleY(), -2.f);
    EXPECT_EQ(item->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(item->getColor(), (Color3{1, 2, 3}));
    EXPECT_EQ(item->getOpacity(), 77);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->getLocalZOrder(), 17);

    Ptr<Sprite> copy = Sprite::createWithSpriteOf(*templ);
    EXPECT_EQ(copy->getSpriteFrame(), templ->getSpriteFrame());
}

// The drawn quad must take the region in texture pixels, flip by swapping
// corners, and carry the blend mode (additive trails).
TEST_F(SpriteTest, DrawsTexturedQuadWithFlipAndBlend) {
    writeFile("sheet.png", pngHeader(256, 256));
    Ptr<Sprite> s = Sprite::create("sheet.png");
    s->setTextureRect(Rect{{10, 20}, {30, 40}});
    // Anchoring at (0, 0) puts the quad's first corner on the origin, so the corners read directly
    // as the region's size: (0, 0) to (30, 40).
    s->setAnchorPoint({0, 0});
    s->setBlendMode(BlendMode::Additive);
    DrawList plain = drawn(*s);
    ASSERT_EQ(plain.commands.size(), 1u);
    const DrawCommand& cmd = plain.commands[0];
    EXPECT_EQ(cmd.kind, DrawCommand::Kind::TexturedQuad);
    EXPECT_EQ(cmd.texturePath, (dir / "sheet.png").string());
    EXPECT_EQ(cmd.src.origin, (Vec2{10, 20}));
    EXPECT_EQ(cmd.src.size, (Size{30, 40}));
    EXPECT_EQ(cmd.blend, BlendMode::Additive);
    EXPECT_EQ(cmd.corners[0], (Vec2{0, 0}));
    EXPECT_EQ(cmd.corners[2], (Vec2{30, 40}));

    s->setFlippedX(true);
    // The command is copied, not bound by reference, because the list returned by drawn() is gone
    // at the end of this statement. Corner 0 moves from x = 0 to x = 30 and corner 1 takes its
    // place, while src is left out of the flip.
    const DrawCommand flipped = drawn(*s).commands.at(0);
    EXPECT_EQ(flipped.corners[0], (Vec2{30, 0}));
    EXPECT_EQ(flipped.corners[1], (Vec2{0, 0}));
    EXPECT_EQ(flipped.corners[3], (Vec2{30, 40}));
    // Undo the first flip so that the next corners show the vertical one alone: corner 0 goes to y
    // = 40 and corner 2 to y = 0.
    s->setFlippedX(false);
    s->setFlippedY(true);
    const DrawCommand flippedY = drawn(*s).commands.at(0);
    EXPECT_EQ(flippedY.corners[0], (Vec2{0, 40}));
    EXPECT_EQ(flippedY.corners[2], (Vec2{30, 0}));
}

// A sprite clone keeps its picture, flip and blend.
TEST_F(SpriteTest, CloneKeepsPictureAndLook) {
    writeFile("trail.png", pngHeader(8, 8));
    Ptr<Sprite> s = Sprite::create("trail.png");
    s->setBlendMode(BlendMode::Additive);
    s->setFlippedX(true);
    s->setColor({255, 242, 0});
    auto copy = ptr_cast<Sprite>(s->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getSpriteFrame(), s->getSpriteFrame());
    EXPECT_EQ(copy->getBlendMode(), BlendMode::Additive);
    EXPECT_TRUE(copy->isFlippedX());
    EXPECT_EQ(copy->getColor(), (Color3{255, 242, 0}));
    EXPECT_EQ(copy->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

class SpriteFrameCacheTest : public enginetest::EngineFixture {};

// Both frame forms of our sheet format load; broken entries are reported
// and skipped while the rest of the sheet still loads.
TEST_F(SpriteFrameCacheTest, LoadsFileAndRectangleFrames) {
    // These three pictures exist on disk; image/play/gone.png is deliberately not written.
    writeFile("image/play/solidcolor1.png", pngHeader(90, 91));
    writeFile("plist/play/sheet.png", pngHeader(512, 256));
    writeFile("plist/play/other.png", pngHeader(64, 64));
    writeText("plist/play/sheet.plist", R"({
        "texture": "plist/play/sheet.png",
        "frames": {
            "image/play/solidcolor1.png": {"file": "image/play/solidcolor1.png"},
            "x.png": {"x": 10, "y": 0, "w": 100, "h": 50},
            "r.png": {"x": 200, "y": 0, "w": 100, "h": 50, "rotated": true},
            "o.png": {"texture": "plist/play/other.png", "x": 0, "y": 0, "w": 64, "h": 64},
            "gone.png": {"file": "image/play/gone.png"},
            "outside.png": {"x": 500, "y": 0, "w": 100, "h": 50},
            "nothing.png": {"y": 3},
            "bad.png": 7
        }
    })");
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    const SheetLoadResult r = cache.addSpriteFramesWithFile("plist/play/sheet.plist");
    // Of eight entries, five give frames, counting gone.png, whose file is absent. The three
    // errors are outside.png, since 500 + 100 passes the sheet's width of 512, nothing.png, which
    // has neither a file nor a full rectangle, and bad.png, which is not an object.
    EXPECT_EQ(r.frames, 5);
    EXPECT_EQ(r.errors.size(), 3u);
    // A sheet counts as loaded even when some of its entries failed.
    EXPECT_TRUE(cache.isSheetLoaded("plist/play/sheet.plist"));

    auto file = cache.getSpriteFrameByName("image/play/solidcolor1.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->getOriginalSize(), (Size{90, 91}));
    EXPECT_EQ(file->getRect().origin, (Vec2{0, 0}));

    auto x = cache.getSpriteFrameByName("x.png");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->getTexture()->getPath(), (dir / "plist/play/sheet.png").string());
    EXPECT_EQ(x->getRect().origin, (Vec2{10, 0}));
    EXPECT_EQ(x->getOriginalSize(), (Size{100, 50}));

    auto rotated = cache.getSpriteFrameByName("r.png");
    ASSERT_TRUE(rotated);
    EXPECT_TRUE(rotated->isRotated());
    // The entry gives the upright size, 100 x 50; a rotated frame lies on its side in the texture,
    // so its region there is 50 x 100.
    EXPECT_EQ(rotated->getRegionInTexture().size, (Size{50, 100}));

    // An entry's own texture wins over the sheet's, hence 64 x 64 and not 512 x 256.
    EXPECT_EQ(cache.getSpriteFrameByName("o.png")->getTexture()->getPixelSize(), (Size{64, 64}));
    auto gone = cache.getSpriteFrameByName("gone.png");
    ASSERT_TRUE(gone);
    // An absent file still yields a frame, marked as a placeholder, whereas a bad rectangle yields
    // no frame at all.
    EXPECT_TRUE(gone->isPlaceholder());
    EXPECT_FALSE(cache.getSpriteFrameByName("outside.png"));
    EXPECT_FALSE(cache.getSpriteFrameByName("bad.png"));

    Ptr<Sprite> s = Sprite::createWithSpriteFrameName("x.png");
    EXPECT_EQ(s->getContentSize(), (Size{100, 50}));
}

struct BadSheet {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    const char* text;  // nullptr: no file at all
};

class BrokenSheetTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<BadSheet> {};

// A broken sheet is an error message, never a crash, and adds nothing.
TEST_P(BrokenSheetTest, ReportsAndAddsNothing) {
    // With null text nothing is written, so the load below meets a path that does not exist.
    if (GetParam().text) writeText("s.plist", GetParam().text);
    const SheetLoadResult r = SpriteFrameCache::getInstance().addSpriteFramesWithFile("s.plist");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.frames, 0);
    // Stops the test here if nothing was logged, as logs[0] is read next.
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs[0].find("s.plist"), std::string::npos);
}

// The cases go from no file, through unparsable text and wrong JSON shapes, to a well-formed sheet
// whose only rectangle has no texture to cut from, either its own or the sheet's.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSheetTest,
    ::testing::Values(BadSheet{"missing", nullptr}, BadSheet{"not_json", "{frames: ["}, BadSheet{"array", "[1, 2]"},
                      BadSheet{"no_frames", R"({"texture": "a"})"}, BadSheet{"frames_not_object", R"({"frames": []})"},
                      BadSheet{"rect_without_texture", R"({"frames": {"a": {"x": 0, "y": 0, "w": 1, "h": 1}}})"}),
    [](const auto& info) { return std::string(info.param.what); });

// Templates made from frames are sometimes loaded as files and the other
// way round: the resolver tries the frame cache, then the file.
TEST_F(SpriteFrameCacheTest, ResolverTriesFrameThenFile) {
    // star2 exists only as a frame, star1 only as a file and star3 as neither, so each lookup
    // below can succeed in just one way or not at all.
    writeFile("plist/s.png", pngHeader(100, 100));
    writeFile("image/mapui/star1.png", pngHeader(7, 9));
    writeText("plist/s.plist",
              R"({"frames": {"image/mapui/star2.png": {"texture": "plist/s.png", "x": 0, "y": 0, "w": 20, "h": 21}}})");
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // The sheet names no texture of its own, which is fine here because its single entry does.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("plist/s.plist").ok());

    EXPECT_EQ(cache.resolve("image/mapui/star2.png")->getOriginalSize(), (Size{20, 21}));
    EXPECT_EQ(cache.resolve("image/mapui/star1.png")->getOriginalSize(), (Size{7, 9}));
    EXPECT_FALSE(cache.resolve("image/mapui/star3.png"));
    // Must come before the sprite calls below, since creating the star3 sprite does log its miss.
    EXPECT_TRUE(logs.empty());  // probing is not a miss

    EXPECT_EQ(Sprite::createFromFrameOrFile("image/mapui/star1.png")->getContentSize(), (Size{7, 9}));
    Ptr<Sprite> missing = Sprite::createFromFrameOrFile("image/mapui/star3.png");
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(logCount("missing picture: image/mapui/star3.png"), 1);
}

}  // namespace
