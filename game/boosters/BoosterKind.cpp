/*
 * Holds the fixed booster table and finds a row by inventory type, by state or by name. Each
 * lookup returns a pointer into the table, which the caller must not free, or null when no row
 * matches.
 */
#include "game/boosters/BoosterKind.h"

namespace {

const std::array<BoosterKind, 4> kKinds = {{
    {InventoryItemType::Hammer, BoosterState::Hammer, "hammer", "image/play/boosterhammer.png",
     "Hammer: tap a tile to smash it"},
    {InventoryItemType::BoxingGlove, BoosterState::BoxingGlove, "glove", "image/play/boosterglove.png",
     "Boxing glove: tap a row to punch it clear"},
    {InventoryItemType::Anvil, BoosterState::Anvil, "anvil", "image/play/boosteranvil.png",
     "Anvil: tap a column to crush it"},
    {InventoryItemType::Dice, BoosterState::Shuffle, "dice", "image/play/boosterdice.png",
     "Dice: tap the board to shuffle it"},
}};

}  // namespace

const std::array<BoosterKind, 4>& BoosterKind::All() { return kKinds; }

const BoosterKind* BoosterKind::Of(InventoryItemType type) {
    for (const BoosterKind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// Busy and None stand in no row, so they give null.
const BoosterKind* BoosterKind::Of(BoosterState state) {
    for (const BoosterKind& kind : kKinds)
        if (kind.state == state) return &kind;
    return nullptr;
}

// The whole text must match, including case: "Hammer" finds nothing.
const BoosterKind* BoosterKind::Named(std::string_view name) {
    for (const BoosterKind& kind : kKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

// Written out separately from kKinds, so a renamed booster must be changed here too.
std::string_view BoosterKind::NameList() { return "hammer, glove, anvil, dice"; }
