#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board/ItemDescription.h"
#include "game/board/ItemProperties.h"

namespace {

struct PropertyCase {
    const char* what;
    std::vector<ItemPropertyEntry> entries;
    std::function<void(ItemProperties&)> expect;  // edits the defaults into the expected result
};

// Each case: a property list from a level cell and what it must change
// against the defaults (nothing else may change).
const std::vector<PropertyCase> kPropertyCases = {
    {"no entries", {}, [](ItemProperties&) {}},
    {"frame 1", {{"frame", "1"}}, [](ItemProperties& p) { p.frame = true; }},
    {"Frame with capital F", {{"Frame", "1"}}, [](ItemProperties& p) { p.frame = true; }},
    {"frame true is not 1", {{"frame", "true"}}, [](ItemProperties&) {}},
    {"frame 01 is not 1", {{"frame", "01"}}, [](ItemProperties&) {}},
    {"frame later 0 overwrites", {{"frame", "1"}, {"FRAME", "0"}}, [](ItemProperties&) {}},
    {"capacity", {{"capacity", "12"}}, [](ItemProperties& p) { p.capacity = 12; }},
    {"empty capacity", {{"capacity", ""}}, [](ItemProperties& p) { p.capacity = 0; }},
    {"capacity letters", {{"capacity", "lots"}}, [](ItemProperties& p) { p.capacity = 0; }},
    {"order and direction",
     {{"Order", "3"}, {"DIRECTION", "-2"}},
     [](ItemProperties& p) {
         p.order = 3;
         p.direction = -2;
     }},
    {"matchtype", {{"MatchType", "4"}}, [](ItemProperties& p) { p.matchType = MatchType::Purple; }},
    {"matchtype letters gives 0", {{"matchtype", "red"}}, [](ItemProperties& p) { p.matchType = MatchType::Yellow; }},
    {"wall keeps case", {{"Wall", "Brick:2"}}, [](ItemProperties& p) { p.wall = "Brick:2"; }},
    {"offset",
     {{"offset", "12.5:-3"}},
     [](ItemProperties& p) {
         p.offset = {12.5f, -3.f};
     }},
    {"offset without colon", {{"offset", "12.5"}}, [](ItemProperties&) {}},
    {"offset second colon",
     {{"offset", "1:2:3"}},
     [](ItemProperties& p) {
         p.offset = {1.f, 2.f};
     }},
    {"offset halves empty",
     {{"offset", ":"}},
     [](ItemProperties& p) {
         p.offset = {0.f, 0.f};
     }},
    {"offset letters",
     {{"offset", "a:4"}},
     [](ItemProperties& p) {
         p.offset = {0.f, 4.f};
     }},
    {"scale", {{"scale", "0.5"}}, [](ItemProperties& p) { p.scale = 0.5f; }},
    {"scale letters", {{"scale", "big"}}, [](ItemProperties& p) { p.scale = 1.0f; }},
    {"scale empty keeps earlier", {{"scale", "2"}, {"scale", ""}}, [](ItemProperties& p) { p.scale = 2.f; }},
    {"scale blank keeps earlier", {{"scale", "2"}, {"scale", "  "}}, [](ItemProperties& p) { p.scale = 2.f; }},
    {"unknown key", {{"colour", "3"}, {"", "1"}}, [](ItemProperties&) {}},
    {"key with blank is unknown", {{"frame ", "1"}}, [](ItemProperties&) {}},
};

// Keys are case-insensitive and values parsed with the game's rules; a
// mistake here changes blaster and wall settings on real levels.
TEST(VocabularyItemProperties, ParsesLevelCellLists) {
    for (const PropertyCase& c : kPropertyCases) {
        ItemProperties expected;
        c.expect(expected);
        const ItemProperties parsed = ItemProperties::Parse(c.entries);
        EXPECT_EQ(parsed, expected) << c.what;
    }
}

// The defaults items rely on when a cell has no properties.
TEST(VocabularyItemProperties, Defaults) {
    const ItemProperties p;
    EXPECT_FALSE(p.frame);
    EXPECT_EQ(p.capacity, 0);
    EXPECT_EQ(p.matchType, MatchType::None);
    EXPECT_EQ(p.offset, engine::Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(p.scale, 1.0f);
    EXPECT_TRUE(p.wall.empty());
}

// The null description must read as no item, and a copy of a description
// must not share its properties with the original.
TEST(VocabularyItemDescription, NullAndCopies) {
    EXPECT_FALSE(Constants::NullItemDescription.valid);
    EXPECT_EQ(Constants::NullItemDescription.get_Properties(), nullptr);

    ItemDescription made = ItemDescription::FromEditorId(113);
    EXPECT_TRUE(made.valid);
    EXPECT_EQ(made.type, ItemType::ColoredCrate);
    EXPECT_EQ(made.editorId, 113);
    EXPECT_EQ(made.groupId, NoGroupId);
    EXPECT_EQ(made.get_Properties(), nullptr);

    made.properties = ItemProperties::Parse({{"frame", "1"}});
    ItemDescription copy = made;
    copy.properties->frame = false;
    ASSERT_NE(made.get_Properties(), nullptr);
    EXPECT_TRUE(made.get_Properties()->frame);
}

}  // namespace
