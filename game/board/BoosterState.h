#pragma once
// Which booster is armed; the booster manager owns the state machine.
#include <cstdint>

enum class BoosterState : int32_t {
    Hammer = 0,
    Anvil = 1,
    BoxingGlove = 2,
    Shuffle = 3,
    Busy = 5,  // a booster's effect is playing
    None = 6,  // normal play
};
