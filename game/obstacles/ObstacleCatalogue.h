#pragma once
// How an obstacle class's catalogue row answers the item interface, and the
// rows of the obstacle classes still to come. A written class declares its
// row in its own file (with its kind, ItemKind.h); a row below moves there
// when its class is written.
#include "game/board/ItemKind.h"

class ObstacleCatalogue {
public:
    // The answer, with the item's default for Default, Rule and Forward.
    static bool Resolve(ObstacleAnswer answer, bool itemDefault) {
        if (answer == ObstacleAnswer::Yes) return true;
        if (answer == ObstacleAnswer::No) return false;
        return itemDefault;
    }

    // ---- classes still to come ----
    static const ObstacleRow Duck;
    static const ObstacleRow GiantDuck;
    static const ObstacleRow GiantDuckFake;
    static const ObstacleRow Ufo;
    static const ObstacleRow Diamond;
    static const ObstacleRow Mole;
    static const ObstacleRow Oyster;
    static const ObstacleRow Potion;
    static const ObstacleRow Jelly;
    static const ObstacleRow BalloonGenerator;
    static const ObstacleRow Fish;
    static const ObstacleRow Soap;
    static const ObstacleRow MagicHat;
    static const ObstacleRow BirdHouse;
    static const ObstacleRow CanToss;
    static const ObstacleRow CanTossFake;
    static const ObstacleRow Soda;
    static const ObstacleRow SodaFake;
    static const ObstacleRow ColoredSoda;
    static const ObstacleRow ColoredSodaFake;
    static const ObstacleRow GiantPinata;
    static const ObstacleRow GiantPinataFake;
    static const ObstacleRow Billboard;
    static const ObstacleRow Stone;
    static const ObstacleRow Blaster;
    static const ObstacleRow BlasterFake;
    static const ObstacleRow Wall;
};
