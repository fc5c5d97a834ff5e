#pragma once
// Every obstacle class's fixed answers to the item interface, its kind,
// score and explosion sound, in one table. The obstacle base answers the
// predicates from its class's row, so a kind's own file only holds what is
// particular to it: the rows marked Rule (and the fakes' Forward) are the
// questions the class answers itself; for those the base gives the item
// default.
#include <array>

#include "game/board/ItemType.h"

enum class ObstacleAnswer : unsigned char {
    Default,  // the item default
    Yes,
    No,
    Rule,     // computed by the class
    Forward,  // a fake item asks its main item
};

// One per obstacle class, in catalogue order.
enum class ObstacleClass : int {
    Frame,
    Crate,
    ColoredCrate,
    MetalCrate,
    Balloon,
    ColoredBalloon,
    Pinata,
    LightBulb,
    Honey,
    Watermelon,
    Hanoi,
    Penguin,
    Gift,
    Barrel,
    EasterEgg,
    Duck,
    GiantDuck,
    GiantDuckFake,
    Ufo,
    Diamond,
    Mole,
    Oyster,
    Potion,
    Jelly,
    BalloonGenerator,
    Fish,
    Soap,
    MagicHat,
    BirdHouse,
    CanToss,
    CanTossFake,
    Soda,
    SodaFake,
    ColoredSoda,
    ColoredSodaFake,
    GiantPinata,
    GiantPinataFake,
    Billboard,
    Stone,
    Blaster,
    BlasterFake,
    Wall,
    Count,
};

struct ObstacleAnswers {
    ObstacleAnswer fall;                 // CanFall
    ObstacleAnswer tap;                  // CanBeTapped
    ObstacleAnswer bubble;               // CanBeInsideBubble
    ObstacleAnswer disco;                // CanBeEffectedByDiscoBall
    ObstacleAnswer special;              // CanBeExplodedBySpecialItem
    ObstacleAnswer booster;              // CanBeExplodedByBooster
    ObstacleAnswer hammer;               // BoosterHammerCanBeUsed
    ObstacleAnswer glove;                // BoosterBoxingGloveCanBeUsed
    ObstacleAnswer anvil;                // BoosterAnvilCanBeUsed
    ObstacleAnswer neighbour;            // CanExplodeDueToExplodeInNeigbour
    ObstacleAnswer collect;              // CanBeCollectedWithAnimation
    ObstacleAnswer scoreEachHit;         // CanGenerateScoreOnEachTryExplode
    ObstacleAnswer scoreThisTurn;        // CanGenerateScoreThisTurn
    ObstacleAnswer scoreWithoutExplode;  // CanGenerateScoreWithoutExplode
    ObstacleAnswer raiseScore;           // CanRaiseScore (Default: the score flag)
    ObstacleAnswer castShadow;           // CanCastShadow
    ObstacleAnswer shadowDrop;           // CanShadowDrop
};

struct ObstacleRow {
    ObstacleClass cls;
    const char* name;  // the class name, for logs and test output
    ItemType kind;     // what GetItemType() answers
    int cells;         // 1, 2 (blaster), 4 (2 x 2), 0 for a linked group
    ObstacleAnswers answers;
    int score;  // GetScore()
    int sound;  // explosion sound effect, -1 for none
};

class ObstacleCatalogue {
public:
    static constexpr int kClassCount = static_cast<int>(ObstacleClass::Count);
    static constexpr int kNoSound = -1;

    static const ObstacleRow& Of(ObstacleClass cls);
    static const std::array<ObstacleRow, kClassCount>& Rows();
    // The answer, with the item's default for Default, Rule and Forward.
    static bool Resolve(ObstacleAnswer answer, bool itemDefault) {
        if (answer == ObstacleAnswer::Yes) return true;
        if (answer == ObstacleAnswer::No) return false;
        return itemDefault;
    }
};
