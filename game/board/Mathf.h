#pragma once
// The game's one random source. Every draw in the game goes through it, so a
// game replays exactly from a seed: Seed() before building a level, then the
// same inputs at the same frames. The mapping from raw numbers to ranges is
// our own (not a standard distribution), so results match on every standard
// library. Tests may script the raw 31-bit numbers. The state is the
// game's (its services), so games on two threads draw independently.
#include <cstdint>
#include <functional>

namespace Mathf {

class Random {
public:
    // Seed from the clock in seconds; once at application start.
    static void Init();
    static void Seed(uint32_t seed);

    // A uniform non-negative 31-bit number; every other draw uses one.
    static uint32_t Next();

    // [a, b): a + (r mod (b - a)). With b <= a answers a and draws nothing
    // (callers never ask; it must not divide by zero).
    static int Range(int a, int b);
    // [a, b): a + (b - a) * r * 2^-31, never b itself. With b <= a answers a
    // and draws nothing.
    static float Range(float a, float b);

    // Replace the generator by a script of raw numbers (masked to 31 bits);
    // an empty function restores the seeded generator.
    static void SetScriptedSource(std::function<uint32_t()> source);
};

}  // namespace Mathf
