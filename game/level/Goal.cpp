#include "game/level/Goal.h"

#include <algorithm>
#include <cstdio>

#include "game/level/GoalName.h"

Goal::Goal(std::string_view name, int count)
    : Count(std::max(0, count)),
      displayOrder(GoalName::DisplayOrder(name)),
      initialCount(std::max(0, count)),
      Type(GoalName::AsItemType(name)) {}

void Goal::Decrease(int n) { Count = std::max(0, Count - n); }

void Goal::Increase(int n) { Count += n; }

std::string Goal::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "[Goal: Type=%d, Count=%d]", ItemTypeIndex(Type), Count);
    return text;
}

std::string Goal::GetFileName(ItemType kind) {
    switch (kind) {
        case ItemType::ColoredBalloon: return "image/play/coloredballoongoal.png";
        case ItemType::DoubleDiscoBall:
        case ItemType::DiscoBall: return "image/play/earthmul.png";
        case ItemType::Bomb: return "image/play/bomb.png";
        case ItemType::Rocket: return "image/play/rockethorizantal.png";
        case ItemType::SolidYellow: return "image/play/solidcolor1.png";
        case ItemType::SolidRed: return "image/play/solidcolor2.png";
        case ItemType::SolidBlue: return "image/play/solidcolor3.png";
        case ItemType::SolidGreen: return "image/play/solidcolor4.png";
        case ItemType::SolidPurple: return "image/play/solidcolor5.png";
        case ItemType::SolidOrange: return "image/play/solidcolor6.png";
        case ItemType::Duck: return "image/play/duck1.png";
        case ItemType::Balloon: return "image/play/balloon.png";
        case ItemType::Pinata: return "image/play/pinata.png";
        case ItemType::LightBulb: return "image/play/lightbulbon.png";
        case ItemType::Crate: return "image/play/crate.png";
        case ItemType::ColoredCrate: return "image/play/boxall.png";
        case ItemType::Bubble: return "image/play/bubblegoal.png";
        case ItemType::GiantDuck: return "image/play/giantduck.png";
        case ItemType::EasterEgg: return "image/play/eggall.png";
        case ItemType::Carrot: return "image/play/carrot.png";
        case ItemType::Jelly: return "image/play/jelly.png";
        case ItemType::CanToss: return "image/play/cantoss.png";
        case ItemType::Frame: return "image/play/wire.png";
        case ItemType::GiantPinata: return "image/play/giantpinata1.png";
        case ItemType::Oyster: return "image/play/oystergoal.png";
        case ItemType::Soda:
        case ItemType::ColoredSoda: return "image/play/bottleall.png";
        case ItemType::Watermelon: return "image/play/watermelon1.png";
        case ItemType::MetalCrate: return "image/play/metalcrate.png";
        case ItemType::Honey: return "image/play/honey2.png";
        case ItemType::Diamond: return "image/play/diamond/diamond.png";
        case ItemType::Billboard: return "image/play/billboard/billboardoff.png";
        case ItemType::Soap: return "image/play/soap.png";
        case ItemType::Mole: return "image/play/mole/mole.png";
        case ItemType::Penguin: return "image/play/penguin/penguingoal.png";
        case ItemType::BirdHouse:
        case ItemType::Bird: return "image/play/birdhouse/birdgoal.png";
        case ItemType::Potion: return "image/play/potion/potiongoal.png";
        case ItemType::Barrel: return "image/play/barrel1.png";
        case ItemType::Stone: return "image/play/stone/goal.png";
        case ItemType::Ufo: return "image/play/ufo/ufogoal.png";
        case ItemType::Hanoi: return "image/play/hanoi/hanoigoal.png";
        case ItemType::Gift: return "image/play/gift/gift2.png";
        default: return "";
    }
}
