#pragma once
// Arms a booster from the booster bar, takes the next board tap for it,
// spends one from the player's stock and plays the booster's sequence as a
// flow: the hammer smashes one item, the anvil crushes a column from the
// top down, the boxing glove punches a row from left to right, the dice
// shuffles the board. A booster costs no move but advances the turn.
//
// While a sequence is on its way (from the tap that starts it to the step
// that ends it) every board tap and every booster button is ignored: a tap
// in that time must neither end the sequence early nor start a second one,
// and no normal move may land in the middle of it. Each sequence holds the
// fall manager's waiting-fall blocker from the moment the booster is spent
// until its last step, so nothing falls into the cells it is about to hit.
//
// One manager per level, prepared by the play host once the level is built
// and destroyed by cleanUp() after the builder's tear-down, which drops the
// flows it started first.
#include <functional>

#include "game/board/BoosterState.h"
#include "game/board/Direction.h"
#include "game/board/InventoryItemType.h"

class Cell;
class IBoosterPanel;
class Item;
class Level;

namespace conex {
class cnxFlow;
}

class BoosterManager {
public:
    // Seconds of each sequence's parts, as the effects are animated.
    static constexpr float kHammerWindUp = 1.333f;
    static constexpr float kAnvilFirstHit = 0.1f;
    static constexpr float kAnvilRowStep = 0.0625f;
    static constexpr float kAnvilLanding = 0.2f;
    static constexpr float kGloveColumnStep = 1.f / 30.f;
    static constexpr float kShuffleSeconds = 1.1f;
    // The anvil lands this far down, below the board.
    static constexpr float kAnvilLandingY = -200.f;
    // The glove's fist is this far ahead of its centre; after the row it
    // flies on out of the board.
    static constexpr float kGloveReach = 60.f;
    static constexpr float kGloveFlyOut = 0.25f;
    static constexpr float kGloveFlyOutDistance = 300.f;
    // The marks a booster leaves on the items it hits (obstacles read them).
    static constexpr int kAnvilMarker = 1;
    static constexpr int kGloveMarker = 2;
    static constexpr int kHammerMarker = 3;

    static BoosterManager& getInstance();
    // The instance if there is one; never creates.
    static BoosterManager* getIfExists();
    // Level tear-down: destroys the manager.
    static void cleanUp();

    // Per level: nothing armed, no sequence on its way.
    void SceneReloadedSetups();
    // The booster bar; none headless.
    void set_Panel(IBoosterPanel* panel) { this->panel = panel; }

    // The four buttons of the booster bar.
    void HammerClicked() { ItemClicked(InventoryItemType::Hammer, BoosterState::Hammer); }
    void AnvilClicked() { ItemClicked(InventoryItemType::Anvil, BoosterState::Anvil); }
    void BoxingGloveClicked() { ItemClicked(InventoryItemType::BoxingGlove, BoosterState::BoxingGlove); }
    void ShuffleClicked() { ItemClicked(InventoryItemType::Dice, BoosterState::Shuffle); }
    // Arms `state`, or disarms it when it is armed already; ignored while
    // the board is busy, the level is over, the player has none of it or a
    // sequence is on its way.
    void ItemClicked(InventoryItemType type, BoosterState state);

    // A booster is armed or playing: board taps go to CellTapped.
    bool isInBoosterMode() const { return state != BoosterState::None; }
    // A board tap while in booster mode. Taps on nothing, on a power-up or
    // on an item the armed booster cannot take keep it armed.
    void CellTapped(Cell* cell);
    // Starts the armed booster's sequence on the cell if its item allows it.
    void UseBooster(Cell* cell);

    // The four sequences.
    void UseHammer(Cell* cell);
    void UseAnvil(Cell* cell);
    void UseBoxingGlove(Cell* cell);
    void UseShuffle(Cell* cell);

    // Nothing armed, hints on, description hidden.
    void SwitchToGamePlay();
    // `state` armed, hints off, its description shown.
    void SwitchToBoosterState(InventoryItemType type, BoosterState state);

    BoosterState get_State() const { return state; }
    // From the tap that starts a sequence to its last step.
    bool IsSequenceOnItsWay() const { return sequenceOnItsWay; }

private:
    BoosterManager() = default;

    bool IsBoardBusy() const;
    bool IsLevelOver() const;
    // The booster's predicate on the cell's item.
    static bool CanTake(BoosterState booster, Cell* cell);
    // The two steps every hitting sequence starts with: the cell must still
    // suit the booster, and one booster is spent.
    conex::cnxFlow* StartSequence(Cell* cell, InventoryItemType type, BoosterState booster);
    // Spends one; false (and nothing armed) when the stock is empty.
    bool Spend(InventoryItemType type, Cell* cell);
    // Nothing armed and no sequence on its way: the end of a sequence or
    // its refusal.
    void EndSequence();
    void TellPanel(const std::function<void(IBoosterPanel&)>& call) const;

    BoosterState state = BoosterState::None;
    bool sequenceOnItsWay = false;
    IBoosterPanel* panel = nullptr;
};
