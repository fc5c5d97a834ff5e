#pragma once
// What Sequence and Spawn share: a list of child actions, freed of nulls
// before the group's duration is worked out from it, the ways to create
// one, and the copy. `Group` is the derived class, so create() answers it.
#include <utility>

#include "engine/actions/ActionList.h"

namespace engine {

template <class Group>
class ActionGroup : public ActionInterval {
public:
    static Ptr<Group> create(ActionList actions) { return make<Group>(std::move(actions)); }
    template <class... Ts>
    static Ptr<Group> create(const Ptr<Ts>&... actions) {
        return create(ActionList{actions...});
    }

    Ptr<FiniteTimeAction> copy() const override { return create(copyActions(children_)); }

protected:
    using DurationOf = float (*)(const ActionList&);
    // `owner` names the group in the log line about a null child.
    ActionGroup(ActionList actions, const char* owner, DurationOf durationOf)
        : ActionGroup(withoutNullActions(std::move(actions), owner), durationOf) {}

    ActionList children_;

private:
    ActionGroup(ActionList checked, DurationOf durationOf)
        : ActionInterval(durationOf(checked)), children_(std::move(checked)) {}
};

}  // namespace engine
