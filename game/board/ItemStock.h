#pragma once
// The profile's stock entry of what the board knows: a booster number or a
// pre-level power-up kind.
#include <optional>

#include "game/board/InventoryItemType.h"
#include "game/board/ItemType.h"
#include "game/services/AddItemType.h"

AddItemType AddItemTypeOf(InventoryItemType booster);
// Rocket, bomb and disco ball; none for any other kind.
std::optional<AddItemType> PreLevelItemOf(ItemType kind);
