#pragma once
// The colour in which an item takes part in matching. The six colours keep
// this order in every colour-indexed table, id run and sprite list; None is
// the answer of everything that is not coloured.
#include <cstdint>

#include "game/board/ItemType.h"

enum class MatchType : int32_t {
    Yellow = 0,
    Red = 1,
    Blue = 2,
    Green = 3,
    Purple = 4,
    Orange = 5,
    None = 100,
};

inline constexpr int MatchTypeCount = 6;

// True only for 0..5. Per-colour lists must be guarded with this: None (100)
// or a stray value from a file is not an index.
constexpr bool IsCubeColor(MatchType color) {
    return static_cast<int32_t>(color) >= 0 && static_cast<int32_t>(color) < MatchTypeCount;
}

// A file value 0..5 as a colour, anything else None.
constexpr MatchType MatchTypeFromInt(int32_t value) {
    return value >= 0 && value < MatchTypeCount ? static_cast<MatchType>(value) : MatchType::None;
}

constexpr int MatchTypeIndex(MatchType color) { return static_cast<int>(color); }

// Cubes 12..17 give 0..5; every other kind None.
constexpr MatchType ItemTypeAsMatchType(ItemType type) {
    return IsSolidColorItemType(type)
               ? static_cast<MatchType>(static_cast<int32_t>(type) - static_cast<int32_t>(ItemType::SolidYellow))
               : MatchType::None;
}

// The cube kind of a colour, None for a colour outside 0..5.
constexpr ItemType MatchTypeAsItemType(MatchType color) {
    return IsCubeColor(color)
               ? static_cast<ItemType>(static_cast<int32_t>(ItemType::SolidYellow) + static_cast<int32_t>(color))
               : ItemType::None;
}
