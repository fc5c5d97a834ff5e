#pragma once
// Decides every frame which item drops into which cell, asks the refill
// cells for new items, and advances the fall animations. It also holds the
// four counters that tell the rest of the game the board is busy; every
// raise is matched by exactly one lower, by the code that finished the work.
//
// Moves are straight down a column: the item belongs to its new cell at
// once and its sprite catches up over the following frames. While a
// waiting-fall blocker is raised nothing at all happens here, so sprites
// stop in mid-air.
//
// The list does not own the animations: each item owns its own, and the
// manager only forgets them at tear-down (so nothing is freed twice, and an
// animation outliving its manager never lowers the next level's counters).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

class Cell;
class FallAnimation;
class Grid;
class BoardBuilder;
class BoardLevel;

template <class T>
class LevelSlot;

class FallManager {
public:
    // Where new items appear, in board-node coordinates (above the top row).
    static const engine::Vec2 FallReference;
    static constexpr float kStackGap = 20.f;  // stackThresholdY = spawnY - 20

    static FallManager& getInstance();
    // Level tear-down: forgets every animation (their items own them) and
    // destroys the singleton; the next getInstance() is fresh.
    static void cleanUp();
    // The instance if there is one; never creates (for destructors that
    // may run after tear-down).
    static FallManager* getIfExists();

    // Set by the level builder before each level's setup.
    void set_LevelBuilder(BoardBuilder* builder) { levelBuilder = builder; }
    // Takes level and grid from the builder, zeroes the counters and
    // `running`, and rebuilds the cell lists in walk order.
    void SceneReloadedSetups();

    // Falling is enabled; called whenever an item leaves the board and when
    // a booster is used. Until then, after setup, nothing falls or refills.
    void StartRunning() { running = true; }
    bool IsRunning() const { return running; }

    // One frame: gravity, refill, then every fall animation.
    void Update();
    // The item of `from` belongs to `to` now; its sprite follows.
    void FallItemInCell(Cell* from, Cell* to);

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

    // Falls held for the scope's lifetime, where the raise and its lower sit
    // in one call, so an early return cannot forget the lower.
    class FallBlockScope {
    public:
        FallBlockScope() { getInstance().IncreaseWaitingFallBlocker(); }
        ~FallBlockScope() { getInstance().DecreaseWaitingFallBlocker(); }
        FallBlockScope(const FallBlockScope&) = delete;
        FallBlockScope& operator=(const FallBlockScope&) = delete;
    };

    bool AreThereFallingItems() const { return fallingCount > 0; }
    bool AreThereMechanicAnimations() const { return mechanicAnimations > 0; }
    // Blockers do not count: they hold falls, they are no animation.
    bool AreThereActiveAnimations() const { return fallingCount > 0 || mechanicAnimations > 0 || statAnimations > 0; }
    static bool IsExistingCell(const Cell* cell);

    int32_t get_MechanicAnimations() const { return mechanicAnimations; }
    int32_t get_StatAnimations() const { return statAnimations; }
    int32_t get_FallingCount() const { return fallingCount; }
    int32_t get_WaitingFallBlockers() const { return waitingFallBlockers; }
    float get_SpawnY() const { return spawnY; }
    float get_StackThresholdY() const { return stackThresholdY; }
    const std::vector<Cell*>& get_RefillCells() const { return refillCells; }
    const std::vector<Cell*>& get_ExistingCells() const { return existingCells; }
    BoardLevel* get_Level() const { return level; }

private:
    friend class LevelSlot<FallManager>;
    FallManager();
    void GravityPass();
    void RefillPass();
    void RefillCell(Cell* cell);
    void UpdateFallAnimations();

    BoardBuilder* levelBuilder = nullptr;
    Grid* grid = nullptr;
    BoardLevel* level = nullptr;
    std::vector<Cell*> refillCells;
    std::vector<Cell*> existingCells;
    int32_t mechanicAnimations = 0;  // not clamped: negative is a bug to see
    int32_t statAnimations = 0;
    int32_t fallingCount = 0;
    int32_t waitingFallBlockers = 0;
    bool running = false;
    float spawnY = 0.f;
    float stackThresholdY = 0.f;
    std::vector<FallAnimation*> fallAnimations;
    // Index of the animation being updated; a removal during the update
    // pass moves it so that no animation is skipped or visited twice.
    std::ptrdiff_t updateCursor = 0;
    bool updatingAnimations = false;
};
