// The board notation of tests and the level generator: every code builds,
// through a level file and the level builder, the item it names, and the
// board prints back in the same codes.
#include "tests/level/builder_fixture.h"
#include "tests/support/BoardNotation.h"

using namespace buildertest;

namespace {

class BoardNotation : public BuilderFixture {};

// A code whose editor id makes another kind, colour or layer count would
// make every picture that uses it test something else than it says.
TEST_F(BoardNotation, EveryCodeBuildsWhatItNames) {
    for (const notation::KindCode& entry : notation::CodeTable()) {
        if (TiledEditorIdAsGroupId(entry.editorId) != NoGroupId) continue;  // draws from its group
        SCOPED_TRACE(entry.code);
        TearDown();
        SetUp();
        LevelText text;
        text.rows = {"1  1  1", "2  " + std::to_string(entry.editorId) + "  2", "3  3  3"};
        const LevelBuildResult result = build(text);
        ASSERT_TRUE(result) << result.message;
        // Layered kinds whose code counts no layers print the hits they need.
        const std::string printed = notation::PrintToken(notation::TokenOf(*cell(1, 1)));
        EXPECT_EQ(printed.substr(0, entry.code.size()), entry.code);
        EXPECT_EQ(printed.find_first_not_of("0123456789", entry.code.size()), std::string::npos) << printed;
    }
}

// A cage and a bubble print as "^" and "+b" after the code of what they hold.
TEST_F(BoardNotation, CagesAndBubblesPrint) {
    LevelText text;
    text.rows = {"1  2+b  3", "2  2    1"};
    text.properties[{0, 1}] = R"([{"_key":"frame","_value":"1"}])";
    const LevelBuildResult result = build(text);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(notation::Print(*grid()), (std::vector<std::string>{"Y  R+b B", "R^ R   Y"}));
}

// Tokens read and print back alike; what is not notation is refused by name.
TEST(BoardNotationText, TokensRoundTripAndStrangersAreRefused) {
    // clang-format off
    const std::vector<std::string> picture = {"R   C3   #",
                                              ".+b R^+b DO",
                                              "H   V    *"};
    // clang-format on
    std::string error;
    const std::optional<notation::Picture> parsed = notation::ParsePicture(picture, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->At(0, 0).code, "H");  // the bottom row is row 0
    EXPECT_FALSE(parsed->At(2, 2).exists);
    EXPECT_TRUE(parsed->At(1, 1).caged);
    EXPECT_TRUE(parsed->At(1, 1).bubble);
    EXPECT_TRUE(parsed->At(0, 1).bubble);
    EXPECT_EQ(notation::Print(*parsed), picture);

    struct Case {
        std::vector<std::string> lines;
        const char* says;
    };
    const Case cases[] = {
        {{"R  Crate1"}, "unknown board token 'Crate1'"},
        {{"R  rk"}, "unknown board token 'rk'"},
        {{"R  #^"}, "unknown board token '#^'"},
        {{"R  R", "R"}, "ragged board picture"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(notation::ParsePicture(c.lines, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
