/*
 * Draws random numbers from the source held by the current game services. Both Range overloads
 * take one raw number from Next, which asks the script if one is set and the seeded engine
 * otherwise.
 */
#include "game/board/Mathf.h"

#include <chrono>
#include <cmath>
#include <random>
#include <utility>

#include "game/services/GameServices.h"

namespace Mathf {

namespace {

RandomSource& TheSource() { return GameServices::current().random(); }

constexpr uint32_t k31BitMask = 0x7fffffffu;
constexpr double kTwoToMinus31 = 1.0 / 2147483648.0;

}  // namespace

void Random::Init() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    Seed(static_cast<uint32_t>(seconds.count()));
}

// Leaves a set script in place, so scripted draws continue unchanged after seeding.
void Random::Seed(uint32_t seed) { TheSource().engine.seed(seed); }

uint32_t Random::Next() {
    RandomSource& source = TheSource();
    if (source.script) return source.script() & k31BitMask;
    return static_cast<uint32_t>(source.engine()) >> 1;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Subtracted in 64 bits because b - a can overflow int. From -2 to 3 the span is 5, so a raw 7
    // gives 0.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Next() % span));
}

float Random::Range(float a, float b) {
    // The negated test also catches a NaN bound, which returns a without drawing.
    if (!(b > a)) return a;
    const double unit = static_cast<double>(Next()) * kTwoToMinus31;
    const auto value = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * unit);
    // Rounding to float can land on b; the bound stays exclusive.
    return value < b ? value : std::nextafter(b, a);
}

void Random::SetScriptedSource(std::function<uint32_t()> source) { TheSource().script = std::move(source); }

}  // namespace Mathf
