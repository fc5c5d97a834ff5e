#pragma once
// The three star thresholds of the level's score bar and the stars lit on
// it. The play screen draws the bar and the stars; this keeps the numbers,
// so a bar that jumps past two thresholds in one step, or a level whose
// thresholds are missing or zero, still credits every star the score earns.
//
// Thresholds come from the level file as they are; the file checker warns
// about bad ones, and here they are made usable: sorted, padded with the
// last value (1 when there is none), each at least 1. So the bar never
// divides by zero and T1 <= T2 <= T3 always holds.
#include <array>
#include <cstdint>
#include <vector>

class ScoreStars {
public:
    static constexpr int kStarCount = 3;

    ScoreStars() { Reset({}); }
    explicit ScoreStars(const std::vector<int32_t>& levelStars) { Reset(levelStars); }

    // New thresholds; no star lit.
    void Reset(const std::vector<int32_t>& levelStars);

    const std::array<int32_t, kStarCount>& get_Thresholds() const { return thresholds; }
    int32_t get_Threshold(int star) const;

    // The bar's fill for a score, 0..100 (the last threshold fills it).
    float BarPercent(int score) const;
    // Where star 1..3 sits along the bar, 0..1 (the last one at 1).
    float SlotFraction(int star) const;
    // Stars a score earns: thresholds at or below it.
    int StarsForScore(int score) const;

    // The bar shows `percent`: every star whose threshold it reached is lit
    // now, however many at once. Answers how many were newly lit.
    int LightUpTo(float percent);
    int get_StarsLit() const { return starsLit; }
    // Stars to credit at the end: the lit ones, or more when the final
    // score earned more than the bar got round to lighting.
    int StarsEarned(int finalScore) const;

private:
    // Percent of the bar for a value; thresholds and scores go through the
    // same expression so a score exactly at a threshold reaches it.
    float Percent(int64_t value) const;

    std::array<int32_t, kStarCount> thresholds{1, 1, 1};
    int starsLit = 0;
};
