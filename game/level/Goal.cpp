/*
 * Tracks how many items a goal still needs, with its kind and order looked up by name.
 */
#include "game/level/Goal.h"

#include <algorithm>
#include <cstdio>

#include "game/level/GoalName.h"
#include "game/level/ItemKinds.h"

Goal::Goal(std::string_view name, int count)
    : Count(std::max(0, count)),
      displayOrder(GoalName::DisplayOrder(name)),
      initialCount(std::max(0, count)),
      Type(GoalName::AsItemType(name)) {}

// Collecting more than is left stops at zero: 2 left and 5 collected give 0, not -3.
void Goal::Decrease(int n) { Count = std::max(0, Count - n); }

void Goal::Increase(int n) { Count += n; }

std::string Goal::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "[Goal: Type=%d, Count=%d]", ItemTypeIndex(Type), Count);
    return text;
}

std::string Goal::GetFileName(ItemType kind) {
    const ItemKind* known = ItemKinds::Of(kind);
    return known ? known->goalIcon : std::string();
}
