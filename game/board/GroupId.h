#pragma once
// The number of an item group of a level; 0 means no group. Level files name
// groups "group1".."group11" (ids 2..12) and cells point at them with editor
// ids 21..30 (ids 2..11).
#include <cstdint>
#include <string_view>

#include "game/board/TiledEditorId.h"

using GroupId = int32_t;

inline constexpr GroupId NoGroupId = 0;

// Ids 21..30 give id - 19; everything else 0.
GroupId TiledEditorIdAsGroupId(TiledEditorId id);

// The number after the first five characters ("group" by length only, not
// compared); n in 1..11 gives n + 1, anything else 0.
GroupId GroupNameAsGroupId(std::string_view name);
