#pragma once
// The level's supply of colours for potions: the file's list, or the cube
// colours its groups produce. Only real colours (0..5) are kept, so every
// answer can index a per-colour table; an empty supply answers None.
#include <vector>

#include "game/board/MatchType.h"
#include "game/level/LevelMetaData.h"

class PotionColors {
public:
    PotionColors() = default;
    explicit PotionColors(const LevelMetaData& level);

    // index = (index + 1) mod count; the colour there.
    MatchType GetNextMatchType(int& index) const;
    // index = Range(0, count) (one colour draws nothing); the colour there.
    MatchType GetRandomMatchType(int& index) const;
    // Position in the list, -1 if absent.
    int GetPotionMatchTypeIndex(MatchType color) const;

    const std::vector<MatchType>& get_Colors() const { return colors_; }

private:
    std::vector<MatchType> colors_;
};
