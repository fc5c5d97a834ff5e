#include <gtest/gtest.h>

#include "engine/core/ImageHeader.h"
#include "engine/core/TextureCache.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
using enginetest::jpegHeader;
using enginetest::pngHeader;

namespace {

struct HeaderCase {
    const char* what;
    std::vector<uint8_t> bytes;
    int width, height;  // 0 = not an image
};

class ImageHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

std::vector<uint8_t> truncated(std::vector<uint8_t> b, size_t n) {
    b.resize(n);
    return b;
}

std::vector<uint8_t> withFillBytes() {
    // Extra 0xFF before a marker is legal padding.
    std::vector<uint8_t> b = jpegHeader(33, 44, 0xC2);
    b.insert(b.begin() + 20, {0xFF, 0xFF});
    return b;
}

std::vector<uint8_t> huffmanTableFirst() {
    // DHT (C4) sits in the C0..CF range but is not a frame header.
    std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, 0xC4, 0, 4, 0, 0};
    const std::vector<uint8_t> rest = jpegHeader(5, 6);
    b.insert(b.end(), rest.begin() + 2, rest.end());
    return b;
}

// Sizes drive sprite content sizes and the background scale; a misread
// header (wrong marker, short file) must answer "not an image", never garbage.
TEST_P(ImageHeaderTest, ReadsPixelSize) {
    const HeaderCase& c = GetParam();
    const auto size = readImageSize(c.bytes.data(), c.bytes.size());
    if (c.width == 0) {
        EXPECT_FALSE(size.has_value());
        return;
    }
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageHeaderTest,
                         ::testing::Values(HeaderCase{"png", pngHeader(720, 1280), 720, 1280},
                                           HeaderCase{"png_absurd_size", pngHeader(1u << 20, 3), 0, 0},
                                           HeaderCase{"jpeg_baseline", jpegHeader(1024, 2048), 1024, 2048},
                                           HeaderCase{"jpeg_progressive_with_fill", withFillBytes(), 33, 44},
                                           HeaderCase{"jpeg_huffman_table_first", huffmanTableFirst(), 5, 6},
                                           HeaderCase{"png_truncated", truncated(pngHeader(10, 10), 20), 0, 0},
                                           HeaderCase{"jpeg_truncated", truncated(jpegHeader(10, 10), 25), 0, 0},
                                           HeaderCase{"png_zero_size", pngHeader(0, 10), 0, 0},
                                           HeaderCase{
                                               "text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, 0, 0},
                                           HeaderCase{"empty", {}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

class TextureCacheTest : public enginetest::EngineFixture {};

// Pictures are recognised by content: a JPEG saved under a ".png" name must
// still load with its real size, and loading twice gives the same texture.
TEST_F(TextureCacheTest, SniffsContentAndCaches) {
    writeFile("image/levelbg/000.png", jpegHeader(360, 640));
    Ptr<Texture> t = TextureCache::getInstance().addImage("image/levelbg/000.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getPixelSize(), (Size{360, 640}));
    EXPECT_EQ(t->getPath(), (dir / "image/levelbg/000.png").string());
    EXPECT_EQ(TextureCache::getInstance().addImage("image/levelbg/000.png"), t);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("image/levelbg/000.png"), t);
}

// A broken picture is a logged miss, not a crash or a zero-size texture.
TEST_F(TextureCacheTest, UnreadableOrMissingPictureAnswersNothing) {
    writeText("image/broken.png", "not a picture");
    EXPECT_FALSE(TextureCache::getInstance().addImage("image/broken.png"));
    EXPECT_FALSE(TextureCache::getInstance().addImage("image/none.png"));
    EXPECT_EQ(logCount("missing picture: image/none.png"), 1);
    ASSERT_EQ(logs.size(), 2u);
}

}  // namespace
