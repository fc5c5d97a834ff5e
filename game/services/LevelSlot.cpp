/*
 * Turns the use of a part outside a level into an abort under PLIMBO_CHECKS, otherwise into one
 * log line per part before returning.
 */
#include "game/services/LevelSlot.h"

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace LevelSlotReport {

void NoActiveLevel(const char* part) {
    const std::string message = std::string(part) + " used with no level context active on this thread";
#ifdef PLIMBO_CHECKS
    engine::logLine("broken invariant: " + message);
    std::abort();
#else
    engine::logOnce(std::string("LevelSlot:") + part, message);
#endif
}

}  // namespace LevelSlotReport
