#pragma once
// One numbered state of the whole profile, for the kill test: every field
// the profile saves (coins, top level, lives, streak, unlock mask, all 1350
// star bytes, the seven stocks, the sound switches) follows from the
// number, so a profile read back either is exactly one generation or was
// torn between two.
#include <string>
#include <vector>

#include "game/services/GameManager.h"

namespace profilewriter {

inline int Stars(int generation, int level) { return (generation + level) % 4; }

inline void ApplyGeneration(GameManager& g, int n) {
    g.set_Coins(n);
    g.set_TopLevel(1 + n % GameManager::kLevelCount);
    g.set_Lives(n % (GameManager::kMaxLives + 1));
    g.set_StreakDay(n % (GameManager::kMaxStreakDay + 1));
    g.set_BoosterUnlockMask(static_cast<unsigned>(n) & GameManager::kBoosterMaskBits);
    for (int level = 1; level <= GameManager::kLevelCount; ++level) g.set_LevelStars(level, Stars(n, level));
    for (AddItemType kind : kAllAddItemTypes) g.set_Count(kind, n + static_cast<int>(kind));
    g.set_BgMusicOn(n % 2 == 0);
    g.set_EffectsOn(n % 3 == 0);
}

// The fields that are not those of generation n; none when it is exactly n.
inline std::vector<std::string> DiffersFromGeneration(const GameManager& g, int n) {
    std::vector<std::string> wrong;
    if (g.get_Coins() != n) wrong.push_back("coins");
    if (g.get_TopLevel() != 1 + n % GameManager::kLevelCount) wrong.push_back("top level");
    if (g.get_Lives() != n % (GameManager::kMaxLives + 1)) wrong.push_back("lives");
    if (g.get_StreakDay() != n % (GameManager::kMaxStreakDay + 1)) wrong.push_back("streak day");
    if (g.get_BoosterUnlockMask() != (static_cast<unsigned>(n) & GameManager::kBoosterMaskBits))
        wrong.push_back("unlock mask");
    for (int level = 1; level <= GameManager::kLevelCount; ++level) {
        if (g.get_LevelStars(level) != Stars(n, level)) {
            wrong.push_back("stars of level " + std::to_string(level));
            break;
        }
    }
    for (AddItemType kind : kAllAddItemTypes) {
        if (g.get_Count(kind) != n + static_cast<int>(kind)) wrong.push_back(std::string(AddItemTypeName(kind)));
    }
    if (g.get_BgMusicOn() != (n % 2 == 0)) wrong.push_back("music switch");
    if (g.get_EffectsOn() != (n % 3 == 0)) wrong.push_back("effects switch");
    return wrong;
}

}  // namespace profilewriter
