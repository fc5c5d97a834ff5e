/*
 * Translates tile ids into item types and their variants. BuildTable spreads the id runs over one
 * entry per id at compile time, so TiledEditorIdAsItemType is only a bounds check and an array
 * read. The variant readers do not consult that table but test id ranges of their own, so moving a
 * coloured or layered kind to other ids means changing both places.
 */
#include "game/board/TiledEditorId.h"

#include <array>

namespace {

// Both ends are included, so a single id has first equal to last.
struct IdRun {
    TiledEditorId first;
    TiledEditorId last;
    ItemType type;
};

// Every id not covered maps to None (holes, wall-only cells, markers and
// existing empty cells).
constexpr IdRun kRuns[] = {
    {1, 1, ItemType::SolidYellow},
    {2, 2, ItemType::SolidRed},
    {3, 3, ItemType::SolidBlue},
    {4, 4, ItemType::SolidGreen},
    {5, 5, ItemType::SolidPurple},
    {6, 6, ItemType::SolidOrange},
    {41, 45, ItemType::Duck},
    {46, 46, ItemType::Frame},
    {47, 47, ItemType::Gift},
    {48, 48, ItemType::Hanoi},
    {51, 51, ItemType::Ufo},
    {54, 54, ItemType::BirdHouse},
    {55, 60, ItemType::Potion},
    {62, 62, ItemType::Pinata},
    {63, 63, ItemType::Balloon},
    {64, 64, ItemType::LightBulb},
    {65, 68, ItemType::Crate},
    {69, 69, ItemType::CanToss},
    {71, 71, ItemType::EasterEgg},
    {72, 72, ItemType::GiantPinata},
    {74, 75, ItemType::BalloonGenerator},
    {76, 76, ItemType::Soap},
    {77, 77, ItemType::Mole},
    {78, 78, ItemType::Penguin},
    {79, 79, ItemType::Barrel},
    {81, 82, ItemType::Rocket},
    {83, 83, ItemType::Bomb},
    {84, 89, ItemType::DiscoBall},
    {90, 90, ItemType::Oyster},
    {91, 91, ItemType::Watermelon},
    {92, 92, ItemType::MetalCrate},
    {93, 94, ItemType::Fish},
    {95, 95, ItemType::Honey},
    {96, 97, ItemType::Diamond},
    {98, 98, ItemType::Billboard},
    {99, 99, ItemType::Stone},
    {103, 103, ItemType::MagicHat},
    {104, 109, ItemType::ColoredBalloon},
    {110, 115, ItemType::ColoredCrate},
    {121, 121, ItemType::GiantDuck},
    {123, 123, ItemType::Jelly},
    {124, 135, ItemType::ColoredCrate},
    {136, 136, ItemType::Soda},
    {138, 138, ItemType::Soda},
    {153, 153, ItemType::Blaster},
    {157, 157, ItemType::Blaster},
    {161, 161, ItemType::ColoredSoda},
    {163, 163, ItemType::ColoredSoda},
    {165, 165, ItemType::ColoredSoda},
    {167, 167, ItemType::ColoredSoda},
    {169, 169, ItemType::ColoredSoda},
    {171, 173, ItemType::Blaster},
    {175, 177, ItemType::Blaster},
    {183, 183, ItemType::Blaster},
    {187, 187, ItemType::Blaster},
    {191, 191, ItemType::Blaster},
    {195, 195, ItemType::Blaster},
    {201, 203, ItemType::Blaster},
    {205, 207, ItemType::Blaster},
    {209, 211, ItemType::Blaster},
    {213, 215, ItemType::Blaster},
};

// The fill comes first so that ids in no run stay None. Runs are written in list order, so if two
// overlapped, the later one would win.
constexpr std::array<ItemType, TiledEditorIds::Count> BuildTable() {
    std::array<ItemType, TiledEditorIds::Count> table{};
    table.fill(ItemType::None);
    for (const IdRun& run : kRuns) {
        for (TiledEditorId id = run.first; id <= run.last; ++id) table[static_cast<std::size_t>(id)] = run.type;
    }
    return table;
}

// Being constexpr, the table is built by the compiler, and a run reaching past id 215 fails the
// build instead of writing outside the array.
constexpr std::array<ItemType, TiledEditorIds::Count> kTable = BuildTable();

constexpr bool InRange(TiledEditorId id, TiledEditorId first, TiledEditorId last) { return id >= first && id <= last; }

// Coloured crates: runs of three ids per colour, layers 1..3 within a run.
// Yellow and red start at 110, blue to orange at 124.
constexpr bool ColoredCrateRun(TiledEditorId id, int& colorIndex, int& layers) {
    if (InRange(id, 110, 115)) {
        // Id 114 gives colour 4 / 3 = 1 and 4 % 3 + 1 = 2 layers.
        colorIndex = (id - 110) / 3;
        layers = (id - 110) % 3 + 1;
        return true;
    }
    if (InRange(id, 124, 135)) {
        // The 2 skips the two colours of the first range: id 130 gives colour 2 + 6 / 3 = 4 and 6
        // % 3 + 1 = 1 layer.
        colorIndex = 2 + (id - 124) / 3;
        layers = (id - 124) % 3 + 1;
        return true;
    }
    // Both outputs are left untouched here, so callers use them only after a true answer.
    return false;
}

}  // namespace

ItemType TiledEditorIdAsItemType(TiledEditorId id) {
    // The test for negative ids must come before the cast, which would turn -1 into a huge index.
    if (id < 0 || id >= TiledEditorIds::Count) return ItemType::None;
    return kTable[static_cast<std::size_t>(id)];
}

// Each range counts its colours from 0, so the casts rely on MatchType numbering the colours in
// the same order as the ids. Potion 57 gives 57 - 55 = 2, the same colour as cube 3.
MatchType TiledEditorIdColor(TiledEditorId id) {
    if (InRange(id, 1, 6)) return static_cast<MatchType>(id - 1);
    if (InRange(id, 55, 60)) return static_cast<MatchType>(id - 55);
    if (InRange(id, 84, 89)) return static_cast<MatchType>(id - 84);
    if (InRange(id, 104, 109)) return static_cast<MatchType>(id - 104);
    int colorIndex = 0;
    int layers = 0;
    if (ColoredCrateRun(id, colorIndex, layers)) return static_cast<MatchType>(colorIndex);
    // Only every second id is a coloured soda: 165 gives 4 / 2 = 2, while 164 fails the remainder
    // test and gives None.
    if (InRange(id, 161, 169) && (id - 161) % 2 == 0) return static_cast<MatchType>((id - 161) / 2);
    return MatchType::None;
}

int TiledEditorIdCrateLayers(TiledEditorId id, int defaultLayers) {
    if (InRange(id, 65, 68)) return id - 64;
    int colorIndex = 0;
    int layers = 0;
    if (ColoredCrateRun(id, colorIndex, layers)) return layers;
    return defaultLayers;
}

int TiledEditorIdDuckLook(TiledEditorId id) { return InRange(id, 41, 45) ? id - 41 : 0; }

// A 1 does not show that the id has a facing, since 75, 94 and unrelated ids share that answer.
int TiledEditorIdFacing(TiledEditorId id) { return id == 74 || id == 93 ? 0 : 1; }

// The other plain soda, 138, gets its 5 through the fallback.
int TiledEditorIdSodaSetup(TiledEditorId id) { return id == 136 ? 4 : 5; }

bool TiledEditorIdDiamondFlag(TiledEditorId id) { return id == 96; }

bool TiledEditorIdIsVerticalRocket(TiledEditorId id) { return id == TiledEditorIds::VerticalRocket; }
