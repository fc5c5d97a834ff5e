#pragma once
// Weighted choice over running totals, and the in-place shuffle. Both draw
// from Mathf::Random only when there is a real choice, so the number of
// draws a level consumes is predictable: one entry or a zero total draws
// nothing, a shuffle of n entries draws n - 1 numbers.
#include <cstddef>
#include <utility>
#include <vector>

#include "game/board/Mathf.h"

// Weights into running totals in place (entry i = sum of 0..i). Negative
// weights count as 0, so the totals never fall; totals saturate at INT_MAX.
void ConvertToWeightedArray(std::vector<int>& list);

// One entry gives 0. Otherwise r = Range(0, last) and the first i with
// r < list[i]. -1 for an empty list or when the total (last entry) is 0 or
// less: there is nothing to draw, and nothing is drawn.
int GetRandomWeightedIndex(const std::vector<int>& list);

// The same, except that fewer than two entries give 0, and so does a zero
// total: callers then take the first entry (e.g. the first fill group).
int ListExt_GetRandomWeightedIndex(const std::vector<int>& list);

// Fisher-Yates from the back: for i = size-1 down to 1 swap i with Range(0, i+1).
template <class T>
void ListExt_Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(Mathf::Random::Range(0, static_cast<int>(i + 1)));
        using std::swap;
        swap(list[i], list[j]);
    }
}
