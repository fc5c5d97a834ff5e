/*
 * Ties a condition to one item kind, whose count is read afresh from the level at each check.
 */
#include "game/level/CountOfCondition.h"

#include <string>

#include "game/board/Ext.h"
#include "game/level/ItemKinds.h"

int CountOfCondition::ReadConditionValue(const ILevelCounters* level) const {
    return level != nullptr ? level->GetItemCountOnGrid(type_) : 0;
}

std::optional<ItemType> CountOfCondition::KindForKey(std::string_view key) {
    const std::string lowered = Ext_strlwr(key);
    for (const ItemKind* kind : ItemKinds::All()) {
        // Kinds without a count key are skipped, so an empty key matches none.
        if (!kind->countKey.empty() && kind->countKey == lowered) return kind->type;
    }
    return std::nullopt;
}
