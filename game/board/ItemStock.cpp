/*
 * Maps board kinds to stock entries through two switches, one that answers for every input and one
 * that may answer nothing.
 */
#include "game/board/ItemStock.h"

AddItemType AddItemTypeOf(InventoryItemType booster) {
    switch (booster) {
        case InventoryItemType::Hammer: return AddItemType::Hammer;
        case InventoryItemType::Anvil: return AddItemType::Anvil;
        case InventoryItemType::BoxingGlove: return AddItemType::BoxingGlove;
        case InventoryItemType::Dice: break;
    }
    // Dice arrives here by its break, as does a value matching no case.
    return AddItemType::Dice;
}

std::optional<AddItemType> PreLevelItemOf(ItemType kind) {
    switch (kind) {
        case ItemType::Rocket: return AddItemType::Rocket;
        case ItemType::Bomb: return AddItemType::Bomb;
        case ItemType::DiscoBall: return AddItemType::DiscoBall;
        default: return std::nullopt;
    }
}
