#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontResolver.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

using TextTest = uitest::UiFixture;

bool haveSystemFonts() {
    return std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") &&
           std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

std::string base(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Headless content size follows the estimate, so anchors and layout work
// without a window: Latin 0.55 x size, CJK 1.0 x size per character, the
// longest line wins, 1.2 x size per line.
TEST_F(TextTest, ContentSizeFromTheEstimate) {
    struct Case {
        const char* text;
        float size;
        Size expected;
    };
    const Case cases[] = {
        {"", 20, {0, 24}},          {"12", 20, {22, 24}},   {"你好", 20, {40, 24}},
        {"ab\nabcd", 10, {22, 24}}, {"Lv你", 40, {84, 48}},
    };
    for (const Case& c : cases) {
        Ptr<Text> t = Text::create(c.text, "", c.size);
        EXPECT_FLOAT_EQ(t->getContentSize().width, c.expected.width) << c.text;
        EXPECT_FLOAT_EQ(t->getContentSize().height, c.expected.height) << c.text;
    }
    Ptr<Text> t = Text::create("1", "", 20);
    t->setString("12345");  // a counter that grows must grow its box
    EXPECT_FLOAT_EQ(t->getContentSize().width, 55.f);
    t->setContentSize({200, 40});  // a fixed box stays whatever the text
    t->setString("1");
    EXPECT_EQ(t->getContentSize(), (Size{200, 40}));
}

// A back end that can open fonts installs real measurements; labels use them.
TEST_F(TextTest, InstalledMetricsReplaceTheEstimate) {
    struct Fixed : TextMetrics {
        Size measure(std::string_view text, const std::string&, float size) const override {
            return {static_cast<float>(text.size()) * size, size};
        }
    };
    TextMetrics::install(std::make_unique<Fixed>());
    EXPECT_EQ(Text::create("abc", "", 10)->getContentSize(), (Size{30, 10}));
}

// Chinese text in the default (Latin-only) font would draw as boxes: it
// switches to the CJK font. Latin text and a font that is not DejaVu stay.
TEST_F(TextTest, ChineseTextUsesTheCjkFont) {
    if (!haveSystemFonts()) GTEST_SKIP() << "system fonts not installed";
    EXPECT_EQ(base(Text::create("Claim")->getResolvedFont()), "DejaVuSans.ttf");
    EXPECT_EQ(base(Text::create("领取")->getResolvedFont()), "wqy-microhei.ttc");
    EXPECT_EQ(base(Text::create("领取", "fonts/DejaVuSans-Bold.ttf")->getResolvedFont()), "wqy-microhei.ttc");

    Ptr<Text> t = Text::create("Claim");
    t->setString("领取");  // a language change at run time
    EXPECT_EQ(base(t->getResolvedFont()), "wqy-microhei.ttc");

    writeFile("fonts/Other.ttf", {0});
    EXPECT_EQ(base(FontResolver::resolve("fonts/Other.ttf", "领取")), "Other.ttf");
}

// A font found nowhere falls back to DejaVu Sans and is logged once, not per label.
TEST_F(TextTest, MissingFontFallsBackAndLogsOnce) {
    if (!haveSystemFonts()) GTEST_SKIP() << "system fonts not installed";
    Ptr<Text> a = Text::create("1", "fonts/nothere.ttf");
    Ptr<Text> b = Text::create("2", "fonts/nothere.ttf");
    EXPECT_EQ(base(b->getResolvedFont()), "DejaVuSans.ttf");
    EXPECT_EQ(logCount("missing font: fonts/nothere.ttf (using DejaVu Sans)"), 1);
}

// The draw command carries the text, resolved font, size, alignment and a
// colour multiplied by the node's displayed colour and opacity.
TEST_F(TextTest, DrawsOneTextCommand) {
    Ptr<Text> t = Text::create("42", "", 30);
    t->setTextColor({255, 0, 0, 255});
    t->setTextHorizontalAlignment(TextHAlign::Right);
    t->setOpacity(128);
    t->setPosition(100, 100);
    const DrawList list = drawn(*t);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(c.text, "42");
    EXPECT_EQ(c.font, t->getResolvedFont());
    EXPECT_FLOAT_EQ(c.fontSize, 30.f);
    EXPECT_EQ(c.hAlign, 1);
    EXPECT_EQ(c.color, (Color4{255, 0, 0, 128}));
    EXPECT_EQ(quadSize(c), t->getContentSize());
    EXPECT_FLOAT_EQ(c.corners[0].x, 100.f - t->getContentSize().width / 2);  // anchored at the centre

    t->setString("");
    EXPECT_TRUE(drawn(*t).commands.empty());
}

// A ".fnt" style gives font, size and fill, and its outline is drawn under
// the fill in the outline colour; the box grows by the outline.
TEST_F(TextTest, BitmapTextFollowsItsStyle) {
    writeText("fonts/numberwhite.fnt",
              R"({"font": "fonts/DejaVuSans-Bold.ttf", "size": 40, "color": [255, 255, 0],
                  "outline": {"color": [0, 0, 64, 200], "width": 3}})");
    Ptr<BitmapText> t = BitmapText::create("123", "fonts/numberwhite.fnt");
    EXPECT_FLOAT_EQ(t->getFontSize(), 40.f);
    EXPECT_FLOAT_EQ(t->getContentSize().width, 3 * 0.55f * 40 + 6);
    EXPECT_FLOAT_EQ(t->getContentSize().height, 1.2f * 40 + 6);

    const DrawList list = drawn(*t);
    ASSERT_EQ(list.commands.size(), 9u);
    for (size_t i = 0; i + 1 < list.commands.size(); ++i) EXPECT_EQ(list.commands[i].color, (Color4{0, 0, 64, 200}));
    const DrawCommand& fill = list.commands.back();
    EXPECT_EQ(fill.color, (Color4{255, 255, 0, 255}));
    EXPECT_EQ(fill.text, "123");
    EXPECT_FLOAT_EQ(quadSize(fill).width, 3 * 0.55f * 40);
}

// A missing or broken ".fnt" still shows the number in the fallback style
// (logged once per name), never nothing and never a crash.
TEST_F(TextTest, BrokenOrMissingFntFallsBack) {
    struct Case {
        const char* json;
        const char* why;
    };
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {R"({"size": -4})", "\"size\" must be a positive number"},
        {R"({"color": [300, 0, 0]})", "\"color\" must be [r, g, b] or [r, g, b, a] in 0..255"},
        {R"({"outline": {"width": "thick"}})", "outline \"width\" must be a number >= 0"},
        {R"({"font": 12})", "\"font\" must be a string"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "fonts/broken" + std::to_string(n++) + ".fnt";
        writeText(name, c.json);
        Ptr<BitmapText> t = BitmapText::create("7", name);
        BitmapText::create("8", name);
        EXPECT_EQ(logCount("broken font: " + name + ": " + c.why + " (using DejaVu Sans)"), 1) << c.json;
        EXPECT_FLOAT_EQ(t->getFontSize(), BitmapFontStyle{}.size);
        EXPECT_EQ(drawn(*t).commands.size(), 1u);  // no outline in the fallback
    }
    BitmapText::create("9", "fonts/gone.fnt");
    EXPECT_EQ(logCount("missing font: fonts/gone.fnt (using DejaVu Sans)"), 1);
}

// Corrupt UTF-8 still measures (one replacement per bad byte) instead of
// reading past the end.
TEST_F(TextTest, BrokenUtf8DecodesSafely) {
    EXPECT_EQ(decodeUtf8("a\xE4\xBD"), (std::vector<char32_t>{U'a', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(decodeUtf8("\xE4\xBD\xA0!"), (std::vector<char32_t>{0x4F60, U'!'}));
    EXPECT_EQ(decodeUtf8("\xFF\xC3("), (std::vector<char32_t>{0xFFFD, 0xFFFD, U'('}));
    EXPECT_TRUE(containsCjk("Lv 关卡"));
    EXPECT_FALSE(containsCjk("Level 12: 50%"));
}

// A button title is drawn centred over the picture, in the CJK font when needed.
TEST_F(TextTest, ButtonTitleDrawsOverThePicture) {
    Ptr<Button> b = Button::create();
    b->setContentSize({200, 80});
    b->setTitleText("开始");
    const DrawList list = drawn(*b);
    ASSERT_EQ(list.commands.size(), 1u);  // no picture, only the title
    EXPECT_EQ(list.commands[0].text, "开始");
    EXPECT_EQ(list.commands[0].hAlign, 0);
    EXPECT_EQ(quadSize(list.commands[0]), (Size{200, 80}));
    if (haveSystemFonts()) { EXPECT_EQ(base(list.commands[0].font), "wqy-microhei.ttc"); }
}

}  // namespace
