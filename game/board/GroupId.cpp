/*
 * Maps editor ids and group names to group numbers, with NoGroupId for the rest.
 */
#include "game/board/GroupId.h"

#include "game/board/Ext.h"

GroupId TiledEditorIdAsGroupId(TiledEditorId id) {
    if (id < TiledEditorIds::FirstGroupMarker || id > TiledEditorIds::LastGroupMarker) return NoGroupId;
    return id - 19;
}

GroupId GroupNameAsGroupId(std::string_view name) {
    constexpr std::size_t kPrefixLength = 5;  // "group"
    // Shorter names leave here, since substr throws when its start lies past the end.
    if (name.size() < kPrefixLength) return NoGroupId;
    const int number = Ext_stoi(name.substr(kPrefixLength), 0);
    return number >= 1 && number <= 11 ? number + 1 : NoGroupId;
}
