#pragma once
// The recipe of one item, made before the item exists. The factory reads it
// and never takes ownership: descriptions held by item groups and predefined
// fills live as long as the level. The description owns its properties by
// value, so copies are independent.
#include <optional>

#include "game/board/GroupId.h"
#include "game/board/ItemProperties.h"
#include "game/board/ItemType.h"
#include "game/board/TiledEditorId.h"

struct ItemDescription {
    ItemType type = ItemType::None;
    TiledEditorId editorId = 0;  // 0 when the item does not come from an editor cell
    std::optional<ItemProperties> properties;
    GroupId groupId = NoGroupId;  // group that produced it, 0 when none
    bool valid = true;

    ItemDescription() = default;
    explicit ItemDescription(ItemType type_, TiledEditorId editorId_ = 0, GroupId groupId_ = NoGroupId)
        : type(type_), editorId(editorId_), groupId(groupId_) {}

    // Kind from the editor table, the id kept for the factory's variants.
    static ItemDescription FromEditorId(TiledEditorId id);

    const ItemProperties* get_Properties() const { return properties ? &*properties : nullptr; }
};

namespace Constants {
// What item groups hand out when they cannot produce anything; every
// consumer treats it as no item.
extern const ItemDescription NullItemDescription;
}  // namespace Constants
