#pragma once
// Tile numbers the level editor writes for a cell, and what they become.
// Ids of one kind often differ only in a variant (colour, layers, facing);
// the variant readers below answer the kind's fallback for any other id,
// because items refilled from a group carry editor id 0.
#include <cstdint>

#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

using TiledEditorId = int32_t;

namespace TiledEditorIds {
inline constexpr TiledEditorId NoCell = 0;            // a hole in the board's shape
inline constexpr TiledEditorId WallOnly = 9;          // an existing cell holding only a wall
inline constexpr TiledEditorId FillLayerMarker = 10;  // in column 0: rows above are predefined fills
inline constexpr TiledEditorId FirstGroupMarker = 21;
inline constexpr TiledEditorId LastGroupMarker = 30;
inline constexpr TiledEditorId HorizontalRocket = 81;
inline constexpr TiledEditorId VerticalRocket = 82;
inline constexpr TiledEditorId Count = 216;  // ids 0..215
}  // namespace TiledEditorIds

// The fixed table; ids outside 0..215 give None.
ItemType TiledEditorIdAsItemType(TiledEditorId id);

// Colour variant of cubes (1-6), potions (55-60), disco balls (84-89),
// coloured balloons (104-109), coloured crates (110-135) and coloured sodas
// (161-169 odd); None for every other id.
MatchType TiledEditorIdColor(TiledEditorId id);

// Layers of a crate (65-68 -> 1..4) or coloured crate (1..3); defaultLayers
// for every other id.
int TiledEditorIdCrateLayers(TiledEditorId id, int defaultLayers);

// Duck look 0..4 for 41-45; 0 otherwise.
int TiledEditorIdDuckLook(TiledEditorId id);

// Facing of a balloon generator (74/75) or fish (93/94): 0 or 1 (mirrored);
// 1 for every other id.
int TiledEditorIdFacing(TiledEditorId id);

// Soda setup value: 136 -> 4, otherwise 5.
int TiledEditorIdSodaSetup(TiledEditorId id);

// Diamond initial state flag: set only for 96.
bool TiledEditorIdDiamondFlag(TiledEditorId id);

// Rocket orientation: vertical only for 82.
bool TiledEditorIdIsVerticalRocket(TiledEditorId id);
