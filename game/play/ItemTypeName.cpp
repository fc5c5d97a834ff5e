/*
 * Takes the name from the ItemKinds entry, falling back when there is none.
 */
#include "game/play/ItemTypeName.h"

#include "game/level/ItemKinds.h"

std::string_view ItemTypeName(ItemType type) {
    const ItemKind* kind = ItemKinds::Of(type);
    return kind ? kind->name : "None";
}
