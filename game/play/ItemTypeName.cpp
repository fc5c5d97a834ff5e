#include "game/play/ItemTypeName.h"

#include <array>

namespace {

// Indexed by the enumerator value; 1 is unused.
constexpr std::array<std::string_view, ItemTypeCount> kNames = {
    "None",
    "None",
    "ColoredBalloon",
    "RocketAndBomb",
    "DiscoBallAndBomb",
    "DiscoBallAndRocket",
    "DoubleDiscoBall",
    "DoubleBomb",
    "DoubleRocket",
    "Bomb",
    "Rocket",
    "DiscoBall",
    "SolidYellow",
    "SolidRed",
    "SolidBlue",
    "SolidGreen",
    "SolidPurple",
    "SolidOrange",
    "Duck",
    "Balloon",
    "Pinata",
    "LightBulb",
    "Crate",
    "ColoredCrate",
    "Bubble",
    "GiantDuck",
    "EasterEgg",
    "MagicHat",
    "Carrot",
    "Jelly",
    "CanToss",
    "Frame",
    "GiantPinata",
    "Oyster",
    "Soda",
    "Watermelon",
    "MetalCrate",
    "Fish",
    "BalloonGenerator",
    "Honey",
    "Diamond",
    "Billboard",
    "ColoredSoda",
    "Blaster",
    "Soap",
    "Mole",
    "Penguin",
    "BirdHouse",
    "Bird",
    "Potion",
    "Barrel",
    "Wall",
    "Stone",
    "Ufo",
    "Hanoi",
    "Gift",
};

static_assert(kNames[ItemTypeIndex(ItemType::SolidYellow)] == "SolidYellow");
static_assert(kNames[ItemTypeIndex(ItemType::Duck)] == "Duck");
static_assert(kNames[ItemTypeIndex(ItemType::Bubble)] == "Bubble");
static_assert(kNames[ItemTypeIndex(ItemType::Gift)] == "Gift");

}  // namespace

std::string_view ItemTypeName(ItemType type) {
    const int index = ItemTypeIndex(type);
    return IsValidItemType(index) ? kNames[static_cast<size_t>(index)] : "None";
}
