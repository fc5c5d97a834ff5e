/*
 * Turns weights into running totals and draws an index from them.
 */
#include "game/board/ListExt.h"

#include <climits>
#include <cstdint>

void ConvertToWeightedArray(std::vector<int>& list) {
    int64_t total = 0;
    for (int& entry : list) {
        if (entry > 0) total += entry;
        // Clamping at every step keeps the cast below within int; weights 3, -2, 5 become 3, 3, 8.
        if (total > INT_MAX) total = INT_MAX;
        entry = static_cast<int>(total);
    }
}

int GetRandomWeightedIndex(const std::vector<int>& list) {
    if (list.size() == 1) return 0;
    // No total, no draw: Range(0, 0) would have nothing to choose from.
    if (list.empty() || list.back() <= 0) return -1;
    const int r = Mathf::Random::Range(0, list.back());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With totals 3, 3, 8, r of 0 to 2 gives 0 and 3 to 7 gives 2; index 1 has no range of its
        // own.
        if (r < list[i]) return static_cast<int>(i);
    }
    return -1;
}

int ListExt_GetRandomWeightedIndex(const std::vector<int>& list) {
    if (list.size() < 2) return 0;
    const int index = GetRandomWeightedIndex(list);
    return index < 0 ? 0 : index;
}
