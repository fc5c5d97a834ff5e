/*
 * Reads and writes booster stock through GameManager, translating a type with AddItemTypeOf only
 * after BoosterKind has recognised it.
 */
#include "game/boosters/BoosterInventory.h"

#include <algorithm>

#include "game/board/ItemStock.h"
#include "game/boosters/BoosterKind.h"
#include "game/services/GameManager.h"

int getBoosterItemCount(InventoryItemType type) {
    if (!BoosterKind::Of(type)) return 0;
    return GameManager::getInstance().get_Count(AddItemTypeOf(type));
}

bool useBoosterIfPossible(InventoryItemType type, int n) {
    const int count = getBoosterItemCount(type);
    // A type that is no booster counts 0 and leaves here, before anything is written.
    if (count <= 0) return false;
    GameManager::getInstance().set_Count(AddItemTypeOf(type), std::max(count - n, 0));
    return true;
}

void setBoosterItemCount(InventoryItemType type, int count) {
    if (!BoosterKind::Of(type)) return;
    GameManager::getInstance().set_Count(AddItemTypeOf(type), std::max(count, 0));
}
