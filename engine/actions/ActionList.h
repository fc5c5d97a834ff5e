#pragma once
// Shared by Sequence and Spawn: their child lists, checked once.
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

using ActionList = std::vector<Ptr<FiniteTimeAction>>;

// A null child would crash the first update; it is logged and left out.
ActionList withoutNullActions(ActionList actions, const char* owner);
ActionList copyActions(const ActionList& actions);

}  // namespace engine
