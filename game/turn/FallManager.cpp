/*
 * Holds the single manager, created on demand and destroyed by cleanUp(), with the counters that
 * tell whether the board is busy. A lower without a matching raise is logged; the falling and
 * waiting-blocker counts then stay at 0, while the mechanic and stat counts go below it.
 */
#include "game/turn/FallManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/Log.h"

namespace {
// The static is constructed on the first call, so callers do not depend on the initialization
// order of other files.
std::unique_ptr<FallManager>& Instance() {
    static std::unique_ptr<FallManager> instance;
    return instance;
}

// The clamps hide imbalances, so an unmatched lower is reported.
void ReportUnmatchedLower(const char* counter) {
    engine::logLine(std::string("FallManager: ") + counter + " lowered below 0 (unmatched lower)");
}
}  // namespace

FallManager& FallManager::getInstance() {
    if (!Instance()) Instance().reset(new FallManager());
    return *Instance();
}

void FallManager::cleanUp() { Instance().reset(); }

FallManager* FallManager::getIfExists() { return Instance().get(); }

void FallManager::addFallAnimation(FallAnimation* animation) {
    // The search keeps an animation from being listed twice; null is ignored.
    if (animation && std::find(fallAnimations.begin(), fallAnimations.end(), animation) == fallAnimations.end()) {
        fallAnimations.push_back(animation);
    }
}

void FallManager::removeFallAnimation(FallAnimation* animation) {
    // Removing an animation that is not listed changes nothing, and the others keep their order.
    fallAnimations.erase(std::remove(fallAnimations.begin(), fallAnimations.end(), animation), fallAnimations.end());
}

void FallManager::RemoveOneFall() {
    if (fallingCount <= 0) {
        ReportUnmatchedLower("fallingCount");
        fallingCount = 0;
        return;
    }
    --fallingCount;
}

void FallManager::DecreaseMechanicAnimation() {
    if (mechanicAnimations <= 0) ReportUnmatchedLower("mechanicAnimations");
    // From 0 this goes to -1, so the next raise only brings it back to 0 and
    // AreThereMechanicAnimations() stays false.
    --mechanicAnimations;
}

void FallManager::DecreaseStatAnimation() {
    if (statAnimations <= 0) ReportUnmatchedLower("statAnimations");
    --statAnimations;
}

void FallManager::DecreaseWaitingFallBlocker() {
    if (waitingFallBlockers <= 0) {
        ReportUnmatchedLower("waitingFallBlockers");
        waitingFallBlockers = 0;
        return;
    }
    --waitingFallBlockers;
}
