#pragma once
// The parsed key/value list of one editor cell: whether the item is framed
// or walled, and the blaster and wall settings. Plain values; items copy what
// they need. Keys are case-insensitive, values keep their case.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/board/MatchType.h"

struct ItemPropertyEntry {
    std::string key;
    std::string value;
};

struct ItemProperties {
    bool frame = false;
    int32_t capacity = 0;
    int32_t order = 0;
    int32_t direction = 0;
    // Any integer from the file; use IsCubeColor before indexing by it.
    MatchType matchType = MatchType::None;
    std::string wall;
    engine::Vec2 offset;
    float scale = 1.0f;

    // One entry: a later entry with the same key overwrites an earlier one;
    // unknown keys are ignored.
    void Apply(std::string_view key, std::string_view value);

    // Defaults, then every entry in order.
    static ItemProperties Parse(const std::vector<ItemPropertyEntry>& entries);

    bool operator==(const ItemProperties&) const = default;
};
