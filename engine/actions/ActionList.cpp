/*
 * Prepares child lists for action groups by dropping nulls and deep-copying.
 */
#include "engine/actions/ActionList.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

ActionList withoutNullActions(ActionList actions, const char* owner) {
    // Survivors keep their order: a, null, b becomes a, b. Several nulls give one log line.
    auto nulls = std::remove(actions.begin(), actions.end(), Ptr<FiniteTimeAction>());
    if (nulls != actions.end()) {
        logLine(std::string(owner) + ": null action left out");
        actions.erase(nulls, actions.end());
    }
    return actions;
}

ActionList copyActions(const ActionList& actions) {
    ActionList copies;
    copies.reserve(actions.size());
    // Each child is dereferenced unchecked, so nulls must be gone already.
    for (const auto& a : actions) copies.push_back(a->copy());
    return copies;
}

}  // namespace engine
