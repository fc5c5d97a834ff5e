/*
 * Turns a level's star scores into ascending thresholds and measures scores as percentages of the
 * last one. LightUpTo() remembers the stars already lit until the next Reset().
 */
#include "game/turn/ScoreStars.h"

#include <algorithm>

void ScoreStars::Reset(const std::vector<int32_t>& levelStars) {
    std::vector<int32_t> sorted(levelStars.begin(), levelStars.end());
    if (sorted.size() > kStarCount) sorted.resize(kStarCount);
    // A minimum of 1 keeps the last threshold above zero, since Percent() divides by it.
    for (int32_t& value : sorted) value = std::max<int32_t>(value, 1);
    std::sort(sorted.begin(), sorted.end());
    // Missing thresholds repeat the highest one: a list with only 300 puts 300 in every slot.
    const int32_t pad = sorted.empty() ? 1 : sorted.back();
    for (size_t i = 0; i < thresholds.size(); ++i) thresholds[i] = i < sorted.size() ? sorted[i] : pad;
    starsLit = 0;
}

int32_t ScoreStars::get_Threshold(int star) const {
    if (star < 1 || star > kStarCount) return 0;
    return thresholds[static_cast<size_t>(star - 1)];
}

float ScoreStars::Percent(int64_t value) const {
    return static_cast<float>(static_cast<double>(value) * 100.0 / static_cast<double>(thresholds.back()));
}

float ScoreStars::BarPercent(int score) const { return std::clamp(Percent(score), 0.f, 100.f); }

float ScoreStars::SlotFraction(int star) const {
    if (star < 1 || star > kStarCount) return 0.f;
    return Percent(get_Threshold(star)) / 100.f;
}

int ScoreStars::StarsForScore(int score) const {
    return static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [score](int32_t threshold) { return score >= threshold; }));
}

int ScoreStars::LightUpTo(float percent) {
    // One call can light several stars and returns only the new ones; a lower percentage later
    // puts none out.
    const int before = starsLit;
    while (starsLit < kStarCount && percent >= Percent(thresholds[static_cast<size_t>(starsLit)])) ++starsLit;
    return starsLit - before;
}

// Takes the larger count, so stars reached by the score but not yet lit are credited as well.
int ScoreStars::StarsEarned(int finalScore) const { return std::max(starsLit, StarsForScore(finalScore)); }
