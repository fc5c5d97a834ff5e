#pragma once
// The four boosters as data: the inventory type the profile counts, the
// state the booster manager arms, the name players and testers type
// (`plimbo sim --booster glove`), the picture its button shows and what
// its description says. The booster bar lists them in button order:
// hammer, boxing glove, anvil, dice.
#include <array>
#include <string_view>

#include "game/board/BoosterState.h"
#include "game/board/InventoryItemType.h"

struct BoosterKind {
    InventoryItemType type;
    BoosterState state;
    const char* name;
    const char* picture;
    const char* description;

    // In button order.
    static const std::array<BoosterKind, 4>& All();
    // None for a type or name that is no booster.
    static const BoosterKind* Of(InventoryItemType type);
    static const BoosterKind* Of(BoosterState state);
    static const BoosterKind* Named(std::string_view name);
    // "hammer, glove, anvil, dice", for messages.
    static std::string_view NameList();
};
