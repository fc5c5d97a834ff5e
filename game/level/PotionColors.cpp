#include "game/level/PotionColors.h"

#include <algorithm>
#include <array>

#include "game/board/Mathf.h"
#include "game/board/TiledEditorId.h"

PotionColors::PotionColors(const LevelMetaData& level) {
    if (level.hasPotionColorData) {
        // -1 marks an unused slot; values outside 0..5 are no colour, and a
        // colourless potion could not be matched, so they are skipped too.
        for (const int32_t value : level.potionColorData) {
            const MatchType color = MatchTypeFromInt(value);
            if (IsCubeColor(color)) colors_.push_back(color);
        }
        return;
    }
    std::array<bool, MatchTypeCount> seen{};
    for (const GroupMetaData& group : level.groups) {
        for (const TiledObjectMetaData& item : group.items) {
            const MatchType color = ItemTypeAsMatchType(TiledEditorIdAsItemType(item.id));
            if (IsCubeColor(color)) seen[static_cast<std::size_t>(MatchTypeIndex(color))] = true;
        }
    }
    for (int c = 0; c < MatchTypeCount; ++c) {
        if (seen[static_cast<std::size_t>(c)]) colors_.push_back(static_cast<MatchType>(c));
    }
}

MatchType PotionColors::GetNextMatchType(int& index) const {
    if (colors_.empty()) return MatchType::None;
    const int count = static_cast<int>(colors_.size());
    // A stale or negative index from the caller must still land in the list.
    index = index >= 0 && index < count - 1 ? index + 1 : 0;
    return colors_[static_cast<std::size_t>(index)];
}

MatchType PotionColors::GetRandomMatchType(int& index) const {
    if (colors_.empty()) return MatchType::None;
    index = colors_.size() == 1 ? 0 : Mathf::Random::Range(0, static_cast<int>(colors_.size()));
    return colors_[static_cast<std::size_t>(index)];
}

int PotionColors::GetPotionMatchTypeIndex(MatchType color) const {
    const auto found = std::find(colors_.begin(), colors_.end(), color);
    return found != colors_.end() ? static_cast<int>(found - colors_.begin()) : -1;
}
