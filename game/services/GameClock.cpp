/*
 * Answers game time from the machine's adjustable system clock.
 */
#include "game/services/GameClock.h"

#include <chrono>

int64_t SystemClock::now() const {
    using namespace std::chrono;
    // The cast drops fractions: 5.9 s gives 5.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
