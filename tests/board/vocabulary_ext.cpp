#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "game/board/Ext.h"

namespace {

struct IntTextCase {
    const char* text;
    int expected;
};

// Level files carry hand-typed numbers: blanks, signs, trailing text and
// garbage must each give their documented answer, never an exception.
TEST(VocabularyExt, Stoi) {
    const IntTextCase cases[] = {
        {"42", 42},
        {"  42", 42},
        {"\t-7", -7},
        {"+5", 5},
        {"12px", 12},
        {"", 0},
        {"   ", 0},
        {"abc", -99},
        {"-", -99},
        {"+", -99},
        {"+-3", -99},
        {"x12", -99},
        {"2147483647", 2147483647},
        {"2147483648", -99},
        {"-2147483648", INT32_MIN},
        {"99999999999999", -99},
        {"3.9", 3},
    };
    for (const IntTextCase& c : cases) EXPECT_EQ(Ext_stoi(c.text, -99), c.expected) << "\"" << c.text << "\"";
}

struct FloatTextCase {
    const char* text;
    float expected;
};

// Floats use "." whatever the machine's locale; inf and nan are not numbers.
TEST(VocabularyExt, Stof) {
    const FloatTextCase cases[] = {
        {"12.5", 12.5f}, {" -3", -3.f}, {".5", 0.5f}, {"+0.25", 0.25f}, {"1e2", 100.f}, {"2.5cm", 2.5f},
        {"", 0.f},       {"  ", 0.f},   {"abc", 9.f}, {"inf", 9.f},     {"nan", 9.f},   {"1e99", 9.f},
    };
    for (const FloatTextCase& c : cases) EXPECT_FLOAT_EQ(Ext_stof(c.text, 9.f), c.expected) << "\"" << c.text << "\"";
}

TEST(VocabularyExt, ItosAndStrlwr) {
    EXPECT_EQ(Ext_itos(0), "0");
    EXPECT_EQ(Ext_itos(-1350), "-1350");
    // Only ASCII letters change; other bytes (UTF-8 texts) pass through.
    EXPECT_EQ(Ext_strlwr("MatchType_9"), "matchtype_9");
    EXPECT_EQ(Ext_strlwr("\xC3\x84Z"), "\xC3\x84z");
    EXPECT_EQ(Ext_strlwr(""), "");
}

struct SplitCase {
    const char* text;
    std::vector<std::string> pieces;
};

// Empty pieces are dropped, so doubled or trailing separators add nothing.
TEST(VocabularyExt, Strsplit) {
    const SplitCase cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"a,,b,", {"a", "b"}}, {",a", {"a"}}, {"abc", {"abc"}}, {",,", {}}, {"", {}},
        {" , ", {" ", " "}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(Ext_strsplit(c.text, ','), c.pieces) << "\"" << c.text << "\"";
}

// Once-per-frame guards and game time read the engine clock: a frame step
// must show in all three.
TEST(VocabularyExt, FrameClockFollowsTheDirector) {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    EXPECT_EQ(Ext_getCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(Ext_getCurrentTime(), 0.f);
    const float dt = 1.f / 60.f;
    for (int n = 0; n < 3; ++n) director.mainLoopStep(dt);
    EXPECT_EQ(Ext_getCurrentFrame(), 3);
    EXPECT_FLOAT_EQ(Ext_getFrameDeltaTime(), dt);
    EXPECT_NEAR(Ext_getCurrentTime(), 3 * dt, 1e-6);
    director.reset();
}

}  // namespace
