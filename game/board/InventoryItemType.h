#pragma once
// The in-level boosters the player owns. The numbers are stored in the
// player profile, so they keep their gaps.
#include <cstdint>

enum class InventoryItemType : int32_t {
    Hammer = 2,
    Anvil = 3,
    BoxingGlove = 4,
    Dice = 9,  // the shuffle booster
};
