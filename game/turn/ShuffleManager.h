#pragma once
// Rearranges a stuck board so that one tappable pair exists: two items of a
// colour the board has at least twice go side by side, and every other
// shufflable item moves to another shufflable cell in random order.
// Obstacles, holes and empty cells keep what they have; a board holding a
// power-up is never shuffled. Called by the hint manager when the board is
// stuck and by the dice booster.
//
// A shuffle is one pass, never a search: it either moves items or refuses
// at once, so a board that no arrangement can help (all colours different,
// no two shufflable cells touching) costs one refusal and no loop. A refusal
// leaves the board and the random source untouched.
//
// The moves themselves are Item::DoShuffleAnimation: each raises and lowers
// the fall manager's mechanic-animation and waiting-fall counters, so the
// board is held still for the 1.3 s of the animation.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/MatchType.h"

class Cell;
class Grid;
class Item;

template <class T>
class LevelSlot;

class ShuffleManager {
public:
    // The one-off call on the level's scheduler node that turns hints on.
    static constexpr const char* kRestoreHintsKey = "restoreHints";
    static constexpr float kRestoreHintsDelay = 0.8f;

    static ShuffleManager& getInstance();
    // The instance if there is one; never creates (deferred callbacks).
    static ShuffleManager* getIfExists();
    // Level tear-down: destroys the singleton (a pending hint restore then
    // does nothing).
    static void cleanUp();

    // Creates the singleton on first use and answers Shuffle(grid).
    static bool TryShuffle(Grid* grid);

    // Per level: no shuffle done yet, and no hint restore left over from
    // an earlier board on the current scheduler node.
    void SceneReloadedSetups();

    // True when items were moved, false when the board was refused (a
    // power-up on it, no colour twice, no two shufflable cells touching).
    bool Shuffle(Grid* grid);

    // How hints are turned on again 0.8 s after a shuffle; the hint manager
    // sets it at each level's setup. Without one nothing is restored.
    void set_RestoreHints(std::function<void()> restore) { restoreHints = std::move(restore); }

    // Successful shuffles since the level's setup.
    int32_t get_ShuffleCount() const { return shuffleCount; }

private:
    friend class LevelSlot<ShuffleManager>;
    struct Entry {
        engine::Ptr<Item> item;  // a displaced item has no cell until its own move
        Cell* cell = nullptr;    // where it was before the shuffle
    };

    ShuffleManager() = default;

    static bool HoldsSpecialItem(const Grid& grid);
    static bool IsShufflable(const Cell* cell);
    static bool HasShufflableNeighbour(Cell* cell);
    static MatchType DrawPairColour(const std::vector<MatchType>& candidates);
    // The first position with a shufflable orthogonal neighbour, and that
    // neighbour; {none, none} when there is none.
    static std::pair<Cell*, Cell*> FindAnchorPair(const std::vector<Cell*>& positions);
    // Moves the pair-colour entry nearest the end of the list into the cell.
    static void MovePairItemInto(Cell* anchor, MatchType pairColour, std::vector<Entry>& items);
    // One pass that keeps most items from landing on their own cell.
    static void AvoidStayingInPlace(std::vector<Cell*>& positions, const std::vector<Entry>& items);
    void ScheduleHintRestore();

    std::function<void()> restoreHints;
    int32_t shuffleCount = 0;
};
