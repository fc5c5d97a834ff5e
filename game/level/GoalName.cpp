/*
 * Both lookups search the item-kind table by goal name and fall back to a fixed answer when no
 * entry matches.
 */
#include "game/level/GoalName.h"

#include "game/level/ItemKinds.h"

namespace {
constexpr int kUnknownOrder = 100;  // as for cubes
}

ItemType GoalName::AsItemType(std::string_view name) {
    const auto goal = ItemKinds::OfGoalName(name);
    return goal ? goal->kind->type : ItemType::None;
}

int GoalName::DisplayOrder(std::string_view name) {
    const auto goal = ItemKinds::OfGoalName(name);
    return goal ? goal->displayOrder : kUnknownOrder;
}
