#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/board/GroupId.h"
#include "game/board/MatchType.h"
#include "game/board/TiledEditorId.h"

namespace {

struct EditorRow {
    std::vector<TiledEditorId> ids;
    ItemType type;
};

// The editor table written out id by id, as the level designers' sheet
// lists it; every id not named here must be None.
const std::vector<EditorRow> kEditorRows = {
    {{1}, ItemType::SolidYellow},
    {{2}, ItemType::SolidRed},
    {{3}, ItemType::SolidBlue},
    {{4}, ItemType::SolidGreen},
    {{5}, ItemType::SolidPurple},
    {{6}, ItemType::SolidOrange},
    {{41, 42, 43, 44, 45}, ItemType::Duck},
    {{46}, ItemType::Frame},
    {{47}, ItemType::Gift},
    {{48}, ItemType::Hanoi},
    {{51}, ItemType::Ufo},
    {{54}, ItemType::BirdHouse},
    {{55, 56, 57, 58, 59, 60}, ItemType::Potion},
    {{62}, ItemType::Pinata},
    {{63}, ItemType::Balloon},
    {{64}, ItemType::LightBulb},
    {{65, 66, 67, 68}, ItemType::Crate},
    {{69}, ItemType::CanToss},
    {{71}, ItemType::EasterEgg},
    {{72}, ItemType::GiantPinata},
    {{74, 75}, ItemType::BalloonGenerator},
    {{76}, ItemType::Soap},
    {{77}, ItemType::Mole},
    {{78}, ItemType::Penguin},
    {{79}, ItemType::Barrel},
    {{81, 82}, ItemType::Rocket},
    {{83}, ItemType::Bomb},
    {{84, 85, 86, 87, 88, 89}, ItemType::DiscoBall},
    {{90}, ItemType::Oyster},
    {{91}, ItemType::Watermelon},
    {{92}, ItemType::MetalCrate},
    {{93, 94}, ItemType::Fish},
    {{95}, ItemType::Honey},
    {{96, 97}, ItemType::Diamond},
    {{98}, ItemType::Billboard},
    {{99}, ItemType::Stone},
    {{103}, ItemType::MagicHat},
    {{104, 105, 106, 107, 108, 109}, ItemType::ColoredBalloon},
    {{110, 111, 112, 113, 114, 115, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135},
     ItemType::ColoredCrate},
    {{121}, ItemType::GiantDuck},
    {{123}, ItemType::Jelly},
    {{136, 138}, ItemType::Soda},
    {{161, 163, 165, 167, 169}, ItemType::ColoredSoda},
    {{153, 157, 171, 172, 173, 175, 176, 177, 183, 187, 191, 195,
      201, 202, 203, 205, 206, 207, 209, 210, 211, 213, 214, 215},
     ItemType::Blaster},
};

// A shifted or missing run in the table turns level cells into the wrong kind.
TEST(VocabularyEditorId, EveryIdMapsAsTheEditorSheetSays) {
    std::map<TiledEditorId, ItemType> expected;
    for (const EditorRow& row : kEditorRows) {
        for (TiledEditorId id : row.ids) expected[id] = row.type;
    }
    for (TiledEditorId id = 0; id < 216; ++id) {
        const auto it = expected.find(id);
        const ItemType want = it == expected.end() ? ItemType::None : it->second;
        EXPECT_EQ(TiledEditorIdAsItemType(id), want) << "editor id " << id;
    }
}

// Ids from a corrupt level file must not index past the table.
TEST(VocabularyEditorId, OutOfRangeIdsAreNone) {
    for (TiledEditorId id : {216, 217, 1000, INT32_MAX, -1, -215, INT32_MIN}) {
        EXPECT_EQ(TiledEditorIdAsItemType(id), ItemType::None) << "editor id " << id;
    }
    EXPECT_EQ(TiledEditorIdAsItemType(215), ItemType::Blaster);
    EXPECT_EQ(TiledEditorIdAsItemType(160), ItemType::None);
}

struct ColorCase {
    TiledEditorId id;
    MatchType color;
};

// A wrong colour offset paints potions, discos, balloons, crates and sodas
// in a neighbouring colour.
TEST(VocabularyEditorId, ColourVariants) {
    const ColorCase cases[] = {
        {1, MatchType::Yellow},   {6, MatchType::Orange},   {55, MatchType::Yellow},  {60, MatchType::Orange},
        {84, MatchType::Yellow},  {86, MatchType::Blue},    {89, MatchType::Orange},  {104, MatchType::Yellow},
        {109, MatchType::Orange}, {110, MatchType::Yellow}, {112, MatchType::Yellow}, {113, MatchType::Red},
        {115, MatchType::Red},    {124, MatchType::Blue},   {127, MatchType::Green},  {130, MatchType::Purple},
        {135, MatchType::Orange}, {161, MatchType::Yellow}, {163, MatchType::Red},    {165, MatchType::Blue},
        {167, MatchType::Green},  {169, MatchType::Purple}, {0, MatchType::None},     {162, MatchType::None},
        {83, MatchType::None},    {121, MatchType::None},   {-3, MatchType::None},
    };
    for (const ColorCase& c : cases) EXPECT_EQ(TiledEditorIdColor(c.id), c.color) << "editor id " << c.id;
}

struct IntCase {
    TiledEditorId id;
    int value;
};

// Layer counts drive how many hits a crate takes; refilled crates (id 0)
// keep the crate's own default.
TEST(VocabularyEditorId, CrateLayers) {
    const IntCase cases[] = {{65, 1},  {68, 4},  {110, 1}, {111, 2}, {112, 3}, {113, 1}, {115, 3},
                             {124, 1}, {126, 3}, {133, 1}, {135, 3}, {0, 7},   {69, 7},  {116, 7}};
    for (const IntCase& c : cases) EXPECT_EQ(TiledEditorIdCrateLayers(c.id, 7), c.value) << "editor id " << c.id;
}

// Variants read from the id, with the fallbacks items refilled from a group use.
TEST(VocabularyEditorId, OtherVariantsAndTheirFallbacks) {
    const IntCase looks[] = {{41, 0}, {45, 4}, {0, 0}};
    for (const IntCase& c : looks) EXPECT_EQ(TiledEditorIdDuckLook(c.id), c.value) << c.id;
    const IntCase facings[] = {{74, 0}, {75, 1}, {93, 0}, {94, 1}, {0, 1}};
    for (const IntCase& c : facings) EXPECT_EQ(TiledEditorIdFacing(c.id), c.value) << c.id;
    const IntCase sodas[] = {{136, 4}, {138, 5}, {0, 5}};
    for (const IntCase& c : sodas) EXPECT_EQ(TiledEditorIdSodaSetup(c.id), c.value) << c.id;
    EXPECT_TRUE(TiledEditorIdDiamondFlag(96));
    EXPECT_FALSE(TiledEditorIdDiamondFlag(97));
    EXPECT_FALSE(TiledEditorIdDiamondFlag(0));
    EXPECT_TRUE(TiledEditorIdIsVerticalRocket(82));
    EXPECT_FALSE(TiledEditorIdIsVerticalRocket(81));
}

// Only cubes have a colour; power-ups answering a colour would match cubes.
TEST(VocabularyMatchType, OnlyCubesHaveAColour) {
    for (int value = 0; value < ItemTypeCount; ++value) {
        const auto type = static_cast<ItemType>(value);
        const MatchType want = value >= 12 && value <= 17 ? static_cast<MatchType>(value - 12) : MatchType::None;
        EXPECT_EQ(ItemTypeAsMatchType(type), want) << "item type " << value;
    }
    EXPECT_EQ(ItemTypeAsMatchType(ItemType::DiscoBall), MatchType::None);
    EXPECT_EQ(ItemTypeAsMatchType(ItemType::SolidOrange), MatchType::Orange);
    EXPECT_EQ(MatchTypeAsItemType(MatchType::Red), ItemType::SolidRed);
    EXPECT_EQ(MatchTypeAsItemType(MatchType::None), ItemType::None);
}

// None (100) and stray file values must never pass as a per-colour index.
TEST(VocabularyMatchType, ColourIndexGuard) {
    EXPECT_TRUE(IsCubeColor(MatchType::Yellow));
    EXPECT_TRUE(IsCubeColor(MatchType::Orange));
    EXPECT_FALSE(IsCubeColor(MatchType::None));
    EXPECT_FALSE(IsCubeColor(static_cast<MatchType>(6)));
    EXPECT_FALSE(IsCubeColor(static_cast<MatchType>(-1)));
    EXPECT_EQ(MatchTypeFromInt(5), MatchType::Orange);
    EXPECT_EQ(MatchTypeFromInt(6), MatchType::None);
    EXPECT_EQ(MatchTypeFromInt(-1), MatchType::None);
}

// Group markers 21..30 point at groups 2..11; neighbours are not markers.
TEST(VocabularyGroupId, EditorMarkers) {
    const IntCase cases[] = {{20, 0}, {21, 2}, {25, 6}, {30, 11}, {31, 0}, {0, 0}, {-21, 0}};
    for (const IntCase& c : cases) EXPECT_EQ(TiledEditorIdAsGroupId(c.id), c.value) << "editor id " << c.id;
}

struct NameCase {
    const char* name;
    GroupId id;
};

// Group names from the level file: only the prefix length matters, numbers
// outside 1..11 and broken names give no group.
TEST(VocabularyGroupId, GroupNames) {
    const NameCase cases[] = {
        {"group1", 2},
        {"group11", 12},
        {"group0", 0},
        {"group12", 0},
        {"groupx", 0},
        {"abcde3", 4},
        {"group", 0},
        {"grp", 0},
        {"", 0},
        {"group-1", 0},
        {"group 5", 6},
        {"group5b", 6},
        {"group99999999999", 0},
    };
    for (const NameCase& c : cases) EXPECT_EQ(GroupNameAsGroupId(c.name), c.id) << "name \"" << c.name << "\"";
}

}  // namespace
