#include "game/level/CountOfCondition.h"

#include <array>
#include <string>
#include <utility>

#include "game/board/Ext.h"

int CountOfCondition::ReadConditionValue(const ILevelCounters* level) const {
    return level != nullptr ? level->GetItemCountOnGrid(type_) : 0;
}

std::optional<ItemType> CountOfCondition::KindForKey(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, ItemType>, 6> kKeys = {{
        {"countofballoon", ItemType::Balloon},
        {"countofwatermelon", ItemType::Watermelon},
        {"countofcoloredballoon", ItemType::ColoredBalloon},
        {"countofgiantduck", ItemType::GiantDuck},
        {"countofduck", ItemType::Duck},
        {"countofjelly", ItemType::Jelly},
    }};
    const std::string lowered = Ext_strlwr(key);
    for (const auto& [name, type] : kKeys) {
        if (name == lowered) return type;
    }
    return std::nullopt;
}
