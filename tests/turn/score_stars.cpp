// The score bar's stars: usable thresholds whatever the level file says,
// stars at their thresholds, and no star lost when the bar jumps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "game/level/Level.h"
#include "game/level/LevelContext.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/ScoreStars.h"

namespace {

struct ThresholdCase {
    const char* name;
    std::vector<int32_t> file;
    std::array<int32_t, 3> used;
};

class StarThresholds : public ::testing::TestWithParam<ThresholdCase> {};

// Missing, short, unsorted or non-positive star scores become three sorted
// thresholds of at least 1, so the bar never divides by zero.
TEST_P(StarThresholds, AreMadeUsable) {
    const ScoreStars stars(GetParam().file);
    EXPECT_EQ(stars.get_Thresholds(), GetParam().used);
    for (int score : {0, 1, 500, 100000}) {
        const float percent = stars.BarPercent(score);
        EXPECT_TRUE(std::isfinite(percent));
        EXPECT_GE(percent, 0.f);
        EXPECT_LE(percent, 100.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StarThresholds,
                         ::testing::Values(ThresholdCase{"Ordered", {1000, 2000, 3000}, {1000, 2000, 3000}},
                                           ThresholdCase{"Missing", {}, {1, 1, 1}},
                                           ThresholdCase{"OnlyOne", {500}, {500, 500, 500}},
                                           ThresholdCase{"Unsorted", {3000, 1000, 2000}, {1000, 2000, 3000}},
                                           ThresholdCase{"AllZero", {0, 0, 0}, {1, 1, 1}},
                                           ThresholdCase{"NegativeFirst", {-5, 200, 400}, {1, 200, 400}},
                                           ThresholdCase{"ExtraEntries", {100, 200, 300, 50}, {100, 200, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A score earns a star exactly when it reaches the threshold.
TEST(ScoreStarsEarned, AtEachThreshold) {
    const ScoreStars stars({1000, 2000, 3000});
    const std::vector<std::pair<int, int>> cases = {{-5, 0},   {0, 0},    {999, 0},  {1000, 1},   {1999, 1},
                                                    {2000, 2}, {2999, 2}, {3000, 3}, {1000000, 3}};
    for (const auto& [score, expected] : cases) EXPECT_EQ(stars.StarsForScore(score), expected) << score;
    EXPECT_FLOAT_EQ(stars.BarPercent(1500), 50.f);
    EXPECT_FLOAT_EQ(stars.BarPercent(9000), 100.f);
    EXPECT_FLOAT_EQ(stars.SlotFraction(1), 1.f / 3.f);
    EXPECT_FLOAT_EQ(stars.SlotFraction(3), 1.f);
}

// The bar reaching a point past two thresholds lights both at once, and the
// bar value of a score exactly at a threshold lights that star.
TEST(ScoreStarsLighting, EveryReachedStarLightsInOneStep) {
    ScoreStars equal({1000, 1000, 3000});
    EXPECT_EQ(equal.LightUpTo(equal.BarPercent(999)), 0);
    EXPECT_EQ(equal.LightUpTo(equal.BarPercent(1000)), 2);
    EXPECT_EQ(equal.get_StarsLit(), 2);
    EXPECT_EQ(equal.LightUpTo(equal.BarPercent(1200)), 0);

    ScoreStars jump({700, 1900, 2300});
    EXPECT_EQ(jump.LightUpTo(100.f), 3);
    EXPECT_EQ(jump.get_StarsLit(), 3);
    EXPECT_EQ(jump.LightUpTo(100.f), 0);
}

// Stars credited at the end are never fewer than the score earns, even if
// the bar has not caught up, and never fewer than lit.
TEST(ScoreStarsLighting, CreditedStarsAreNeverLost) {
    ScoreStars stars({1000, 2000, 3000});
    stars.LightUpTo(stars.BarPercent(1000));
    EXPECT_EQ(stars.StarsEarned(2500), 2);
    EXPECT_EQ(stars.StarsEarned(0), 1);
}

// Each level starts with its own thresholds and no star lit.
TEST(ScoreManagerStars, LevelSetUpTakesItsThresholds) {
    const LevelContext context;
    Level level;
    level.stars = {300, 600, 900};
    ScoreManager& manager = ScoreManager::getInstance();
    manager.get_Stars().LightUpTo(100.f);
    manager.SceneReloadedSetups(&level);
    EXPECT_EQ(manager.get_Stars().get_Thresholds(), (std::array<int32_t, 3>{300, 600, 900}));
    EXPECT_EQ(manager.get_Stars().get_StarsLit(), 0);
    manager.set_CurrentScore(650);
    EXPECT_EQ(manager.get_StarsEarned(), 2);
}

}  // namespace
