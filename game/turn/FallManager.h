#pragma once
// The fall manager's board-busy counters and its list of fall animations.
// Every raise is matched by exactly one lower, by the code that finished the
// work. The list does not own the animations: each item owns its own, and
// unregisters it when the animation goes (so tear-down never frees twice).
#include <cstdint>
#include <vector>

class FallAnimation;

class FallManager {
public:
    static FallManager& getInstance();
    // Level tear-down: forgets the list (the items own their animations)
    // and destroys the singleton; the next getInstance() is fresh.
    static void cleanUp();
    // The instance if there is one; never creates (for destructors that
    // may run after tear-down).
    static FallManager* getIfExists();

    // Falling is enabled; called whenever an item leaves the board.
    void StartRunning() { running = true; }
    bool IsRunning() const { return running; }

    void addFallAnimation(FallAnimation* animation);
    void removeFallAnimation(FallAnimation* animation);
    const std::vector<FallAnimation*>& get_FallAnimations() const { return fallAnimations; }

    void AddOneFall() { ++fallingCount; }
    void RemoveOneFall();
    void IncreaseMechanicAnimation() { ++mechanicAnimations; }
    void DecreaseMechanicAnimation();
    void IncreaseStatAnimation() { ++statAnimations; }
    void DecreaseStatAnimation();
    void IncreaseWaitingFallBlocker() { ++waitingFallBlockers; }
    void DecreaseWaitingFallBlocker();

    bool AreThereFallingItems() const { return fallingCount > 0; }
    bool AreThereMechanicAnimations() const { return mechanicAnimations > 0; }
    bool AreThereActiveAnimations() const {
        return fallingCount > 0 || mechanicAnimations > 0 || statAnimations > 0;
    }

    int32_t get_MechanicAnimations() const { return mechanicAnimations; }
    int32_t get_StatAnimations() const { return statAnimations; }
    int32_t get_FallingCount() const { return fallingCount; }
    int32_t get_WaitingFallBlockers() const { return waitingFallBlockers; }

private:
    FallManager() = default;

    int32_t mechanicAnimations = 0;  // not clamped: negative is a bug to see
    int32_t statAnimations = 0;
    int32_t fallingCount = 0;
    int32_t waitingFallBlockers = 0;
    bool running = false;
    std::vector<FallAnimation*> fallAnimations;
};
