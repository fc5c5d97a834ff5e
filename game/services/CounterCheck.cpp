/*
 * Lowers a counter in place and hands a lower from 0 or below to the reporter, which aborts or
 * returns depending on the build.
 */
#include "game/services/CounterCheck.h"

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

void ReportLoweredBelowZero(std::string_view name) {
#ifdef PLIMBO_CHECKS
    engine::logLine("broken invariant: " + std::string(name) + " lowered below 0");
    std::abort();
#else
    engine::logOnce("CounterCheck:" + std::string(name), std::string(name) + " lowered below 0 (unmatched lower)");
#endif
}

void LowerCounter(int32_t& counter, std::string_view name) {
    if (counter <= 0) {
        ReportLoweredBelowZero(name);
        // Also brings a counter that was already negative back to 0.
        counter = 0;
        return;
    }
    --counter;
}
