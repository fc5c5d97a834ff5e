#pragma once
// "countofduck" and its siblings: the number of items of one kind on the
// board, compared by the condition's operator. Each kind names its key
// (ItemKind::countKey).
#include <optional>
#include <string_view>

#include "game/board/ItemType.h"
#include "game/level/GroupCondition.h"

class CountOfCondition : public GroupCondition {
public:
    CountOfCondition(ItemType type, std::string_view value) : GroupCondition(value), type_(type) {}

    int ReadConditionValue(const ILevelCounters* level) const override;
    ItemType get_ItemType() const { return type_; }

    // The counted kind of a condition key (lowered first); none for any other key.
    static std::optional<ItemType> KindForKey(std::string_view key);

private:
    ItemType type_;
};
