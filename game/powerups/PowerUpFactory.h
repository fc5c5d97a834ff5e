#pragma once
// The power-up classes in the board's item factory: rockets (vertical for
// editor id 82, horizontal otherwise), bombs and disco balls (colour from
// editor ids 84..89; a ball without one gets a colour of the board).
// The six combos come with them (ComboFactory). Nothing registers itself:
// call AddBuiltIns() once before factories are made (every factory made
// afterwards knows the power-ups), or Register() on one factory.
#include "game/board/ItemFactory.h"

class PowerUpFactory {
public:
    // Idempotent.
    static void AddBuiltIns();
    static void Register(ItemFactory& factory);

    static ItemFactory::Entry RocketEntry();
    static ItemFactory::Entry BombEntry();
    static ItemFactory::Entry DiscoBallEntry();
};
