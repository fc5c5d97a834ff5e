#pragma once
// The obstacle classes in the board's item factory: the cage, crates,
// balloons, pinata, light bulb, honey jar, watermelon, tower, penguin, gift,
// barrel and easter egg, each set up from its editor id (layers, colour)
// or its item group (barrel). Nothing registers itself: call AddBuiltIns()
// once before factories are made (every factory made afterwards knows the
// obstacles), or Register() on one factory.
#include <vector>

#include "game/board/ItemFactory.h"

class ObstacleFactory {
public:
    // Idempotent.
    static void AddBuiltIns();
    static void Register(ItemFactory& factory);

    // The kinds these entries build.
    static std::vector<ItemType> Kinds();
    static ItemFactory::Entry EntryFor(ItemType kind);
};
