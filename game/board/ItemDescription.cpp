/*
 * Builds an item recipe from an editor id, keeping the id beside the looked-up kind, and defines
 * the shared invalid recipe.
 */
#include "game/board/ItemDescription.h"

namespace {

ItemDescription MakeNullDescription() {
    ItemDescription description;
    description.valid = false;
    return description;
}

}  // namespace

ItemDescription ItemDescription::FromEditorId(TiledEditorId id) {
    return ItemDescription(TiledEditorIdAsItemType(id), id);
}

namespace Constants {
const ItemDescription NullItemDescription = MakeNullDescription();
}  // namespace Constants
