#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/board/ListExt.h"
#include "game/board/Mathf.h"

namespace {

// Every test starts from one seed and leaves the generator unscripted.
class VocabularyRandom : public ::testing::Test {
protected:
    void SetUp() override { Mathf::Random::Seed(12345u); }
    void TearDown() override {
        Mathf::Random::SetScriptedSource({});
        Mathf::Random::Seed(12345u);
    }

    // Scripted raw numbers, repeating the last one; counts the draws taken.
    void Script(std::vector<uint32_t> values) {
        draws_ = 0;
        Mathf::Random::SetScriptedSource([this, values = std::move(values)]() {
            const std::size_t i = std::min(draws_, values.size() - 1);
            ++draws_;
            return values[i];
        });
    }

    std::size_t draws_ = 0;
};

struct IntRange {
    int a;
    int b;
};

// Range is [a, b): an inclusive upper bound gives rockets, colours and
// indices one past the end; every value of a small range must come up.
TEST_F(VocabularyRandom, IntRangeCoversExactlyItsValues) {
    const IntRange ranges[] = {{0, 10}, {-40, 40}, {5, 6}, {0, 2}, {1, 7}};
    for (const IntRange& range : ranges) {
        std::map<int, int> seen;
        for (int n = 0; n < 5000; ++n) ++seen[Mathf::Random::Range(range.a, range.b)];
        EXPECT_EQ(seen.begin()->first, range.a) << range.a << ".." << range.b;
        EXPECT_EQ(seen.rbegin()->first, range.b - 1) << range.a << ".." << range.b;
        EXPECT_EQ(static_cast<int>(seen.size()), range.b - range.a) << range.a << ".." << range.b;
    }
}

// The mapping is a + (r mod (b - a)), remainder unsigned: wide spans must
// neither overflow nor leave the range.
TEST_F(VocabularyRandom, IntRangeFollowsTheRawNumber) {
    Script({0});
    EXPECT_EQ(Mathf::Random::Range(0, 10), 0);
    EXPECT_EQ(Mathf::Random::Range(-40, 40), -40);
    Script({0x7fffffffu});
    EXPECT_EQ(Mathf::Random::Range(0, 10), 7);
    EXPECT_EQ(Mathf::Random::Range(INT_MIN, INT_MAX), INT_MIN + INT32_MAX);
    Script({5});
    EXPECT_EQ(Mathf::Random::Range(0, 10), 5);
}

// Float draws stay below b even when the raw number is the largest one and
// rounding to float would land on b.
TEST_F(VocabularyRandom, FloatRangeUpperBoundExclusive) {
    Script({0x7fffffffu});
    const float pairs[][2] = {{0.f, 1.f}, {0.4f, 0.6f}, {0.f, 0.2f}, {1000.f, 1000.5f}, {-1.f, 0.f}};
    for (const auto& p : pairs) {
        const float v = Mathf::Random::Range(p[0], p[1]);
        EXPECT_LT(v, p[1]) << p[0] << ".." << p[1];
        EXPECT_GE(v, p[0]) << p[0] << ".." << p[1];
    }
    Script({0});
    EXPECT_FLOAT_EQ(Mathf::Random::Range(0.4f, 0.6f), 0.4f);
    Script({1u << 30});
    EXPECT_FLOAT_EQ(Mathf::Random::Range(0.f, 2.f), 1.f);
}

// An empty interval must not divide by zero, and must not use up a draw
// (that would shift every later draw of a replay).
TEST_F(VocabularyRandom, EmptyIntervalAnswersLowerBoundWithoutDrawing) {
    Script({3});
    EXPECT_EQ(Mathf::Random::Range(4, 4), 4);
    EXPECT_EQ(Mathf::Random::Range(4, -2), 4);
    EXPECT_FLOAT_EQ(Mathf::Random::Range(0.5f, 0.5f), 0.5f);
    EXPECT_EQ(draws_, 0u);
}

// A seed must replay the same game, on every standard library: the first
// raw number after seed 5489 is the engine's published first output >> 1.
TEST_F(VocabularyRandom, SeedReplaysTheSameSequence) {
    Mathf::Random::Seed(5489u);
    EXPECT_EQ(Mathf::Random::Next(), 3499211612u >> 1);

    auto sequence = [](uint32_t seed) {
        Mathf::Random::Seed(seed);
        std::vector<int> values;
        for (int n = 0; n < 50; ++n) values.push_back(Mathf::Random::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(sequence(42u), sequence(42u));
    EXPECT_NE(sequence(42u), sequence(43u));
}

// Raw numbers are 31-bit, also from a script.
TEST_F(VocabularyRandom, RawNumbersAre31Bit) {
    for (int n = 0; n < 1000; ++n) EXPECT_LE(Mathf::Random::Next(), 0x7fffffffu);
    Script({0xffffffffu});
    EXPECT_EQ(Mathf::Random::Next(), 0x7fffffffu);
}

// Running totals: negative weights would make the totals fall and the
// draw pick the wrong entries.
TEST_F(VocabularyRandom, ConvertToWeightedArray) {
    struct Case {
        std::vector<int> in;
        std::vector<int> out;
    };
    const Case cases[] = {
        {{}, {}},
        {{5}, {5}},
        {{3, 0, 7}, {3, 3, 10}},
        {{0, 0}, {0, 0}},
        {{2, -5, 3}, {2, 2, 5}},
        {{INT_MAX, 5}, {INT_MAX, INT_MAX}},
    };
    for (const Case& c : cases) {
        std::vector<int> list = c.in;
        ConvertToWeightedArray(list);
        EXPECT_EQ(list, c.out);
    }
}

// r is compared against running totals: a zero-weight entry (equal to the
// total before it) is skipped.
TEST_F(VocabularyRandom, WeightedIndexFollowsTheRawNumber) {
    const std::vector<int> totals = {3, 3, 10};
    const std::pair<uint32_t, int> cases[] = {{0, 0}, {2, 0}, {3, 2}, {9, 2}, {10, 0}, {13, 2}};
    for (const auto& [raw, index] : cases) {
        Script({raw});
        EXPECT_EQ(GetRandomWeightedIndex(totals), index) << "raw " << raw;
        Script({raw});
        EXPECT_EQ(ListExt_GetRandomWeightedIndex(totals), index) << "raw " << raw;
    }
}

// Over many seeded draws a zero weight never wins and the others win in
// proportion (3/10 and 7/10).
TEST_F(VocabularyRandom, WeightedIndexDistribution) {
    const std::vector<int> totals = {3, 3, 10};
    int counts[3] = {0, 0, 0};
    constexpr int kDraws = 20000;
    for (int n = 0; n < kDraws; ++n) {
        const int index = GetRandomWeightedIndex(totals);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++counts[index];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0] / double(kDraws), 0.3, 0.02);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.7, 0.02);
}

// All weights zero (two drop groups without a ratio) must not divide by
// zero: no draw, -1 for the plain draw, the first entry for the list draw.
TEST_F(VocabularyRandom, WeightedIndexWithoutChoice) {
    Script({7});
    EXPECT_EQ(GetRandomWeightedIndex({0, 0}), -1);
    EXPECT_EQ(ListExt_GetRandomWeightedIndex({0, 0}), 0);
    EXPECT_EQ(GetRandomWeightedIndex({0, 0, -4}), -1);
    EXPECT_EQ(GetRandomWeightedIndex({}), -1);
    EXPECT_EQ(ListExt_GetRandomWeightedIndex({}), 0);
    EXPECT_EQ(GetRandomWeightedIndex({0}), 0);
    EXPECT_EQ(ListExt_GetRandomWeightedIndex({9}), 0);
    EXPECT_EQ(draws_, 0u);
}

// Fisher-Yates from the back with Range(0, i + 1): with r = 0 the list
// rotates left by one, and n entries take n - 1 draws.
TEST_F(VocabularyRandom, ShuffleFollowsTheRawNumbers) {
    Script({0});
    std::vector<std::string> list = {"a0", "a1", "a2", "a3", "a4"};
    ListExt_Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"a1", "a2", "a3", "a4", "a0"}));
    EXPECT_EQ(draws_, 4u);

    Script({0});
    std::vector<int> one = {8};
    std::vector<int> none;
    ListExt_Shuffle(one);
    ListExt_Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{8});
    EXPECT_EQ(draws_, 0u);
}

// Every order of three entries must come up about equally often; drawing
// from Range(0, i) instead would only ever rotate the list.
TEST_F(VocabularyRandom, ShuffleReachesEveryOrderEvenly) {
    std::map<std::vector<int>, int> seen;
    constexpr int kShuffles = 12000;
    for (int n = 0; n < kShuffles; ++n) {
        std::vector<int> list = {0, 1, 2};
        ListExt_Shuffle(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count / double(kShuffles), 1.0 / 6.0, 0.02);
}

// The same seed shuffles the same way (replays of shuffles and bonuses).
TEST_F(VocabularyRandom, SeededShuffleReplays) {
    auto shuffled = [](uint32_t seed) {
        Mathf::Random::Seed(seed);
        std::vector<int> list(20);
        for (int i = 0; i < 20; ++i) list[i] = i;
        ListExt_Shuffle(list);
        return list;
    };
    const std::vector<int> first = shuffled(7u);
    EXPECT_EQ(first, shuffled(7u));
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
}

}  // namespace
