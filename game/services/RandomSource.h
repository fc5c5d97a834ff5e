#pragma once
// The state behind Mathf::Random: one per game, in its services, so two
// games on two threads never draw from each other's sequence.
#include <cstdint>
#include <functional>
#include <random>

struct RandomSource {
    // mt19937's output sequence is fixed by the standard, unlike the
    // standard distributions, so a seed gives the same game with every
    // library.
    std::mt19937 engine{5489u};
    // Tests may script the raw numbers instead.
    std::function<uint32_t()> script;
};
