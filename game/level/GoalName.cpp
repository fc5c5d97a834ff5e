#include "game/level/GoalName.h"

#include <array>
#include <string>

#include "game/board/Ext.h"

namespace {

struct Entry {
    std::string_view name;
    ItemType type;
    int order;
};

constexpr std::array<Entry, 42> kGoalNames = {{
    {"yellowcubegoal", ItemType::SolidYellow, 100},
    {"redcubegoal", ItemType::SolidRed, 100},
    {"bluecubegoal", ItemType::SolidBlue, 100},
    {"greencubegoal", ItemType::SolidGreen, 100},
    {"purplecubegoal", ItemType::SolidPurple, 100},
    {"orangecubegoal", ItemType::SolidOrange, 100},
    {"crategoal", ItemType::Crate, 56},
    {"framegoal", ItemType::Frame, 56},
    {"coloredcrategoal", ItemType::ColoredCrate, 55},
    {"colorcrategoal", ItemType::ColoredCrate, 55},
    {"balloongoal", ItemType::Balloon, 50},
    {"pumpkingoal", ItemType::Watermelon, 50},
    {"watermelongoal", ItemType::Watermelon, 50},
    {"carrotgoal", ItemType::Carrot, 50},
    {"coloredballoongoal", ItemType::ColoredBalloon, 50},
    {"colorballoongoal", ItemType::ColoredBalloon, 50},
    {"lightbulbgoal", ItemType::LightBulb, 50},
    {"jellygoal", ItemType::Jelly, 50},
    {"pinatagoal", ItemType::Pinata, 50},
    {"cangoal", ItemType::CanToss, 50},
    {"easteregggoal", ItemType::EasterEgg, 50},
    {"oystergoal", ItemType::Oyster, 50},
    {"sodagoal", ItemType::Soda, 50},
    {"metalcrategoal", ItemType::MetalCrate, 50},
    {"honeygoal", ItemType::Honey, 50},
    {"diamondgoal", ItemType::Diamond, 50},
    {"shelfgoal", ItemType::Billboard, 50},
    {"billboardgoal", ItemType::Billboard, 50},
    {"soapgoal", ItemType::Soap, 50},
    {"molegoal", ItemType::Mole, 50},
    {"penguingoal", ItemType::Penguin, 50},
    {"toastergoal", ItemType::Bird, 50},
    {"birdgoal", ItemType::Bird, 50},
    {"potiongoal", ItemType::Potion, 50},
    {"stonegoal", ItemType::Stone, 50},
    {"ufogoal", ItemType::Ufo, 50},
    {"hanoigoal", ItemType::Hanoi, 50},
    {"giftgoal", ItemType::Gift, 50},
    {"bubblegoal", ItemType::Bubble, 10},
    {"duckgoal", ItemType::Duck, 5},
    {"giantduckgoal", ItemType::GiantDuck, 1},
    {"giantpinatagoal", ItemType::GiantPinata, 1},
}};

const Entry* Find(std::string_view name) {
    const std::string lowered = Ext_strlwr(name);
    for (const Entry& entry : kGoalNames) {
        if (entry.name == lowered) return &entry;
    }
    return nullptr;
}

}  // namespace

ItemType GoalName::AsItemType(std::string_view name) {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->type : ItemType::None;
}

int GoalName::DisplayOrder(std::string_view name) {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->order : 100;
}
