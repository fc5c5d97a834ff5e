/*
 * Sorts the declared kinds once, on first use, and answers lookups by type, goal name and board
 * code from the result. A type goes straight to its array slot, while names and codes are found by
 * walking the sorted list, so the lowest type wins when two kinds share one.
 */
#include "game/level/ItemKinds.h"

#include <algorithm>
#include <array>

#include "game/board/Ext.h"
#include "game/board/ItemFactory.h"

namespace {

struct Registry {
    std::vector<const ItemKind*> all;
    std::array<const ItemKind*, ItemTypeCount> byType{};
};

const Registry& TheRegistry() {
    static const Registry registry = [] {
        Registry made;
        made.all = DeclaredKinds();
        // Stability matters for a type declared twice: its entries keep their declared order, and
        // the first of them takes the slot below.
        std::stable_sort(made.all.begin(), made.all.end(), [](const ItemKind* a, const ItemKind* b) {
            return ItemTypeIndex(a->type) < ItemTypeIndex(b->type);
        });
        for (const ItemKind* kind : made.all) {
            const int index = ItemTypeIndex(kind->type);
            // A kind with a type outside the valid range stays in the full list but gets no slot,
            // so Of cannot find it.
            if (!IsValidItemType(index)) continue;
            const ItemKind*& slot = made.byType[static_cast<size_t>(index)];
            if (!slot) slot = kind;
        }
        return made;
    }();
    return registry;
}

}  // namespace

const std::vector<const ItemKind*>& ItemKinds::All() { return TheRegistry().all; }

const ItemKind* ItemKinds::Of(ItemType type) {
    const int index = ItemTypeIndex(type);
    return IsValidItemType(index) ? TheRegistry().byType[static_cast<size_t>(index)] : nullptr;
}

std::optional<ItemKinds::Goal> ItemKinds::OfGoalName(std::string_view name) {
    // Only the asked name is lowered, so a descriptor's goal name must itself be lower case to
    // match.
    const std::string lowered = Ext_strlwr(name);
    for (const ItemKind* kind : All()) {
        for (const KindGoal& goal : kind->goals) {
            if (goal.name == lowered) return Goal{kind, goal.displayOrder};
        }
    }
    return std::nullopt;
}

std::optional<ItemKinds::Coded> ItemKinds::OfCode(std::string_view code) {
    for (const ItemKind* kind : All()) {
        for (const KindCode& known : kind->codes) {
            // Codes are compared exactly, unlike goal names: the case of the letters counts.
            if (known.code == code) return Coded{kind, known.editorId};
        }
    }
    return std::nullopt;
}

std::string_view ItemKinds::CodeOf(ItemType type, TiledEditorId editorId) {
    const ItemKind* kind = Of(type);
    if (!kind || kind->codes.empty()) return {};
    for (const KindCode& known : kind->codes) {
        if (known.editorId == editorId) return known.code;
    }
    return kind->codes.front().code;
}

void ItemKinds::Register(ItemFactory& factory) {
    for (const ItemKind* kind : All()) {
        if (!kind->built || !kind->create) continue;
        factory.Register(kind->type, ItemFactory::Entry{kind->create, kind->setup, kind->drawOrder});
    }
}

bool ItemKinds::IsBuilt(ItemType type) {
    const ItemKind* kind = Of(type);
    return kind && kind->built;
}
