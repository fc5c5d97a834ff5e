#pragma once
// The kind of an item. Every per-kind counter in the game is an array of
// ItemTypeCount entries indexed by this value, so the numbers never change.
#include <cstdint>

enum class ItemType : int32_t {
    None = 0,
    // 1 is not used by any item, goal, image or editor id.
    ColoredBalloon = 2,
    RocketAndBomb = 3,
    DiscoBallAndBomb = 4,
    DiscoBallAndRocket = 5,
    DoubleDiscoBall = 6,
    DoubleBomb = 7,
    DoubleRocket = 8,
    Bomb = 9,
    Rocket = 10,
    DiscoBall = 11,
    SolidYellow = 12,
    SolidRed = 13,
    SolidBlue = 14,
    SolidGreen = 15,
    SolidPurple = 16,
    SolidOrange = 17,
    Duck = 18,
    Balloon = 19,
    Pinata = 20,
    LightBulb = 21,
    Crate = 22,
    ColoredCrate = 23,
    Bubble = 24,  // a cell overlay and a goal kind, never an item
    GiantDuck = 25,
    EasterEgg = 26,
    MagicHat = 27,
    Carrot = 28,  // goal kind only
    Jelly = 29,
    CanToss = 30,
    Frame = 31,
    GiantPinata = 32,
    Oyster = 33,
    Soda = 34,
    Watermelon = 35,
    MetalCrate = 36,
    Fish = 37,
    BalloonGenerator = 38,
    Honey = 39,
    Diamond = 40,
    Billboard = 41,
    ColoredSoda = 42,  // built as a coloured soda that reports itself as Soda
    Blaster = 43,
    Soap = 44,
    Mole = 45,
    Penguin = 46,
    BirdHouse = 47,
    Bird = 48,  // goal kind only
    Potion = 49,
    Barrel = 50,
    Wall = 51,
    Stone = 52,
    Ufo = 53,
    Hanoi = 54,
    Gift = 55,
};

inline constexpr int ItemTypeCount = 56;

// Index into a per-kind counter array; callers check IsValidItemType first
// when the value came from a file.
constexpr int ItemTypeIndex(ItemType type) { return static_cast<int>(type); }

constexpr bool IsValidItemType(int value) { return value >= 0 && value < ItemTypeCount; }

// Cubes 12..17, the only kinds that match by colour.
constexpr bool IsSolidColorItemType(ItemType type) {
    return type >= ItemType::SolidYellow && type <= ItemType::SolidOrange;
}

// Rocket, bomb and disco ball (9..11).
constexpr bool IsPowerUpItemType(ItemType type) { return type >= ItemType::Bomb && type <= ItemType::DiscoBall; }

// The six combinations (3..8).
constexpr bool IsComboItemType(ItemType type) {
    return type >= ItemType::RocketAndBomb && type <= ItemType::DoubleRocket;
}
