#pragma once
// The base of every power-up and combo on the board. It holds what all of
// them share: how one is set off (a tap or another effect reaching its cell
// through Grid::ExplodeCell, or StartAutoExplode), how it keeps the board
// busy while its effect plays, how it explodes one cell for its effect and
// scores it, and how it ends. Each kind supplies only ExplodeCells().
//
// The rule a newcomer would break: the grid takes a fired item out of its
// cell at once, so the effect runs from lastCell, not from the current cell,
// and must end by calling CallExplodeFinished() exactly once (which lowers
// the counters TryExplode raised). Steps and callbacks that outlive the call
// hold the item by a Ptr; onExplodeFinished itself never does, or the item
// would hold itself.
#include <cstdint>
#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/ISpecialItem.h"
#include "game/board/SpriteBasedItem.h"

class Cell;

class SpecialItem : public SpriteBasedItem, public ISpecialItem {
public:
    // What an effect counts for a cell whose item left without exploding
    // (its leftover rule): nothing, the rockets' rule or the bomb's rule.
    enum class LeftoverRule { None, Rocket, Bomb };

    static constexpr const char* kCreationEffectKey = "specialItemCreation";
    static constexpr float kCreationEffectDelay = 0.3f;
    static constexpr float kComboFlightSeconds = 0.3f;
    static constexpr int kComboFlightTag = 7201;

    SpecialItem();
    ~SpecialItem() override;

    // ---- item overrides ----
    void set_CurrentCell(Cell* cell) override;
    void OnBeforeRemove() override;
    void AfterPoolInit() override;
    void OnSubItemCreated() override;
    bool IsSpecialItem() override { return true; }
    ISpecialItem* AsSpecialItem() override { return this; }
    bool CanBeCapturedByJelly() override { return false; }
    bool CanRaiseScore() override { return false; }
    // Once per frame; sets the effect off (or, when absorbed, only marks the
    // item finished). True when it was set off now.
    bool TryExplode() override;
    // Stops other animations; an absorbed item goes at once, any other is
    // removed by its effect.
    void StartExplode() override;
    // Takes the sprite (and everything hanging on it) off the board.
    void RemoveSelf() override;

    // ---- added, in slot order ----
    virtual bool ShouldBlockFalls();
    virtual bool ShouldRejectFallInside();
    // The creation effect at the item's cell 0.3 s from now, if it is in a
    // cell then.
    void PlaySpecialItemCreationAnimation() override;
    void StartAnimations() override;
    // The effect itself; `fired` is already set.
    virtual void ExplodeCells() = 0;
    virtual void OnExplodeSelf();
    // Explodes one cell for this item's effect; true when the cell's item
    // exploded. An empty or immune cell only shakes its bubble.
    virtual bool ExplodeBySpecialItem(Cell* cell);

    // Sets the item off by itself after `delay` (combos, end-of-level bonus),
    // blocking taps (and falls, when ShouldBlockFalls) until it has finished.
    void StartAutoExplode(float delay) override;
    // Flies into the combo being made in `cell` and goes.
    void MoveToComboItem(Cell* cell) override;
    void DisplayComboHint(bool on) override;
    bool JoinsCombos() const override { return !noCombo; }

    // 0 for a special item; otherwise its score plus the cell's bubble bonus.
    static int GetScoreForSpecialItem(Item* item, Cell* cell);

    // Effects set off and not yet ended (the jelly manager's count of special
    // items in progress), and whether one of them hit a jelly. 0 whenever
    // the board is still.
    static int32_t get_EffectsInProgress();
    static bool get_JellyHitInProgress();
    // Level set-up: effects of an earlier level never end.
    static void ResetEffectsInProgress();

    Cell* lastCell = nullptr;
    bool finished = false;
    bool hitJelly = false;
    bool noCombo = false;
    bool absorbed = false;
    bool fired = false;
    engine::Ptr<engine::Node> comboHintEffect;
    std::function<void()> onExplodeFinished;

protected:
    // Explodes the cell for the effect and answers what it scores: the hit
    // item's score (with the bubble bonus), or for an item that takes
    // several hits its score, or else the leftover rule. runningSum is what
    // the effect has counted so far (the bomb's rule needs it).
    int ExplodeCellAndScore(Cell* cell, LeftoverRule rule, int runningSum);
    // Runs onExplodeFinished once; a second call does nothing.
    void CallExplodeFinished();
    // The item's cell, else the cell it last stood in.
    Cell* FiringCell();

private:
    static void EffectStarted();
    static void EffectEnded(bool jelly);

    // The cell TryExplode made reject falls, released by onExplodeFinished.
    Cell* rejectedCell = nullptr;

public:
    // The level's effect counts, owned by its level context.
    struct PerLevel {
        int32_t effectsInProgress = 0;
        bool jellyHitInProgress = false;
    };
};
