/*
 * Arms a booster from the bar and spends it on a tapped cell as a timed sequence. ItemClicked sets
 * state; CellTapped leads to UseBooster, which raises sequenceOnItsWay and queues a flow of steps.
 * Inside the flow, Spend takes one from the stock, turns state to Busy and raises the fall
 * blocker, and EndSequence later returns to normal play. Until then state and sequenceOnItsWay
 * turn further clicks and taps away. Every flow that gets past Spend has to lower the fall blocker
 * once.
 */
#include "game/boosters/BoosterManager.h"

#include <memory>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/boosters/BoosterInventory.h"
#include "game/boosters/BoosterKind.h"
#include "game/boosters/IBoosterPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/GameServices.h"
#include "game/services/SoundManager.h"
#include "game/turn/HintManager.h"
#include "game/turn/ShuffleManager.h"
#include "game/turn/conex/cnxFlowManager.h"

using conex::cnxFlow;
using engine::Vec2;

namespace {

// The static lives inside a function, so it is ready whenever it is first asked for. It starts
// empty and is empty again after cleanUp.
std::unique_ptr<BoosterManager>& Instance() {
    static std::unique_ptr<BoosterManager> instance;
    return instance;
}

Level* ActiveLevel() { return LevelBuilder::get_ActiveLevel(); }

Grid* ActiveGrid() {
    Level* level = ActiveLevel();
    return level ? level->get_Grid() : nullptr;
}

// The node a shake moves; none without a built level.
engine::Ptr<engine::Node> BoardNode() {
    Level* level = ActiveLevel();
    return level && level->get_Builder() ? level->get_Builder()->boardNode : nullptr;
}

engine::Ptr<engine::Node> LayoutRoot() {
    Level* level = ActiveLevel();
    return level && level->get_Builder() ? level->get_Builder()->layoutRoot : nullptr;
}

// Folds a missing cell, an empty cell and an item that boosters cannot explode into one null, so
// callers test only the pointer.
Item* BoostableItem(Cell* cell) {
    if (!cell || !cell->get_HasItem()) return nullptr;
    Item* item = cell->get_CurrentItem();
    return item->CanBeExplodedByBooster() ? item : nullptr;
}

// How one booster marks and warns the items it hits.
struct Hit {
    Direction direction;
    int marker;
    bool markBeforeWarning;  // the hammer marks first and leaves its mark
};
constexpr Hit kHammerHit{Direction::None, BoosterManager::kHammerMarker, true};
constexpr Hit kAnvilHit{Direction::Up, BoosterManager::kAnvilMarker, false};
constexpr Hit kGloveHit{Direction::Left, BoosterManager::kGloveMarker, false};

// The item is looked up when the step runs, not when the sequence is built, so a cell emptied in
// the meantime is skipped.
void HitCell(Cell* cell, const Hit& hit) {
    if (!cell || !cell->get_HasItem() || !cell->grid) return;
    // The explosion may take the item off the board; its mark is cleared after.
    engine::Ptr<Item> item(cell->get_CurrentItem());
    if (hit.markBeforeWarning) {
        item->hitMarker = hit.marker;
        item->InformToBeExplodedBySpecialItem(nullptr, hit.direction);
    } else {
        item->InformToBeExplodedBySpecialItem(nullptr, hit.direction);
        item->hitMarker = hit.marker;
    }
    cell->grid->ExplodeCell(cell, nullptr, ExplodeCause::Booster);
    if (!hit.markBeforeWarning) item->hitMarker = 0;
}

// Moves through `offsets` from the node's position, each in its time, and
// back to where it was with the last.
struct ShakeStep {
    Vec2 offset;
    float seconds;
};

// Offsets count from the position at this call, not from the previous step. From (100, 100), the
// hammer's steps visit (130, 70), (140, 70) and (100, 100). The last offset must be zero, or the
// node stays displaced.
engine::Ptr<engine::FiniteTimeAction> Shake(const engine::Node& node, std::initializer_list<ShakeStep> steps) {
    engine::ActionList moves;
    const Vec2 home = node.getPosition();
    for (const ShakeStep& step : steps) moves.push_back(engine::MoveTo::create(step.seconds, home + step.offset));
    return engine::Sequence::create(moves);
}

// Moves an effect along the cells its booster hits, so that it reaches each
// one as it is hit whatever the board's size.
void MoveEffect(engine::Node* effect, Vec2 start, engine::ActionList moves) {
    // The effect is only a picture; the hits are separate steps of the flow and run without it.
    if (!effect) return;
    effect->setPosition(start);
    effect->runAction(engine::Sequence::create(std::move(moves)));
}

// Without a node the shake is left out and the flow goes on with its next step.
void WaitForShake(cnxFlow* flow, const engine::Ptr<engine::Node>& node, std::initializer_list<ShakeStep> steps) {
    if (node) flow->waitForMorvoAction(node, Shake(*node, steps));
}

}  // namespace

BoosterManager& BoosterManager::getInstance() {
    if (!Instance()) Instance().reset(new BoosterManager());
    return *Instance();
}

BoosterManager* BoosterManager::getIfExists() { return Instance().get(); }

// Queued steps capture this, so no flow may still be pending when the manager is destroyed.
void BoosterManager::cleanUp() { Instance().reset(); }

// A sequence cut off by a reload never reaches EndSequence, and without this its guards would go
// on refusing clicks and taps.
void BoosterManager::SceneReloadedSetups() {
    state = BoosterState::None;
    sequenceOnItsWay = false;
}

// ---- the booster bar ----

bool BoosterManager::IsBoardBusy() const {
    // getIfExists avoids creating a fall manager just to ask; without one the board counts as
    // idle.
    const FallManager* falls = FallManager::getIfExists();
    if (!falls) return false;
    return falls->get_WaitingFallBlockers() > 0 || falls->AreThereFallingItems() || falls->AreThereMechanicAnimations();
}

// A missing level counts as over. Moves run out when used reaches the limit, so 20 of 20 is over,
// and either sign of completed goals is enough.
bool BoosterManager::IsLevelOver() const {
    const Level* level = ActiveLevel();
    if (!level) return true;
    if (level->movesUsed >= level->moveCount || level->goalsCompleted || level->IsGoalsCompleted()) return true;
    // Items on their way to a collector obstacle.
    const FallManager* falls = FallManager::getIfExists();
    return falls && falls->get_StatAnimations() > 0;
}

void BoosterManager::ItemClicked(InventoryItemType type, BoosterState booster) {
    if (IsBoardBusy() || IsLevelOver() || getBoosterItemCount(type) <= 0) return;
    if (state == BoosterState::Busy || sequenceOnItsWay) return;
    // A click on the armed booster disarms it without spending. A click on another one switches
    // straight over, and the stock stays untouched in both cases.
    if (booster == state) {
        SwitchToGamePlay();
        TellPanel([](IBoosterPanel& p) { p.updateBottomPanel(); });
        return;
    }
    SwitchToBoosterState(type, booster);
}

void BoosterManager::SwitchToGamePlay() {
    state = BoosterState::None;
    if (HintManager* hints = HintManager::getIfExists()) hints->set_HintsEnabled(true);
    TellPanel([](IBoosterPanel& p) { p.hideBoosterDesc(); });
}

// Turns hints off while a booster is armed; SwitchToGamePlay turns them on again, so leaving a
// booster by any other way would keep them off.
void BoosterManager::SwitchToBoosterState(InventoryItemType type, BoosterState booster) {
    state = booster;
    if (HintManager* hints = HintManager::getIfExists()) {
        hints->set_HintsEnabled(false);
        hints->StopSpecialItemMarks();
    }
    TellPanel([type](IBoosterPanel& p) { p.showBoosterDesc(type); });
}

// ---- taps ----

bool BoosterManager::CanTake(BoosterState booster, Cell* cell) {
    // Asked at the tap and, except for the shuffle, again when the flow starts, since the cell may
    // have changed in between.
    if (!cell || !cell->get_HasItem()) return false;
    Item* item = cell->get_CurrentItem();
    switch (booster) {
        case BoosterState::Hammer: return item->BoosterHammerCanBeUsed();
        case BoosterState::Anvil: return item->BoosterAnvilCanBeUsed();
        case BoosterState::BoxingGlove: return item->BoosterBoxingGloveCanBeUsed();
        case BoosterState::Shuffle: return item->CanShuffle();
        case BoosterState::Busy:
        case BoosterState::None: break;
    }
    return false;
}

void BoosterManager::CellTapped(Cell* cell) {
    // A tap while a sequence is on its way must neither end it nor start a
    // second one.
    if (state == BoosterState::Busy || sequenceOnItsWay) return;
    // A tap on a special item does nothing, and the booster stays armed.
    if (!cell || !cell->get_HasItem() || cell->get_CurrentItem()->IsSpecialItem()) return;
    if (state == BoosterState::Shuffle && !cell->get_CurrentItem()->CanShuffle()) return;
    UseBooster(cell);
}

void BoosterManager::UseBooster(Cell* cell) {
    if (!cell || !cell->get_HasItem()) return;
    // A state that is not one of the four boosters goes back to plain play without starting a
    // sequence.
    if (state != BoosterState::Hammer && state != BoosterState::Anvil && state != BoosterState::BoxingGlove &&
        state != BoosterState::Shuffle) {
        SwitchToGamePlay();
        return;
    }
    if (!CanTake(state, cell)) return;
    // state turns Busy only when Spend runs inside the flow. This flag covers the time before
    // that, so a second tap cannot queue another sequence.
    sequenceOnItsWay = true;
    TellPanel([](IBoosterPanel& p) {
        p.hideBoosterDesc();
        p.updateBottomPanel();
    });
    switch (state) {
        case BoosterState::Hammer: UseHammer(cell); break;
        case BoosterState::Anvil: UseAnvil(cell); break;
        case BoosterState::BoxingGlove: UseBoxingGlove(cell); break;
        default: UseShuffle(cell); break;
    }
    FallManager::getInstance().StartRunning();
}

// ---- the sequences ----

bool BoosterManager::Spend(InventoryItemType type, Cell* cell) {
    // On refusal the sequence is ended here and the fall blocker has not been raised, so the
    // caller only has to cancel the flow.
    if (!useBoosterIfPossible(type, 1)) {
        EndSequence();
        return false;
    }
    TellPanel([](IBoosterPanel& p) { p.updateBottomPanel(); });
    if (Level* level = ActiveLevel()) level->IncreaseTurnNo();
    state = BoosterState::Busy;
    // Raised only after payment. The last steps of each sequence lower it again.
    FallManager::getInstance().IncreaseWaitingFallBlocker();
    SoundManager::playEffectSound(SoundManager::Booster);
    GameEvents& events = GameServices::current().events();
    if (events.active()) {
        // The event is sent after the stock was lowered, so with 3 in stock it reports 2 left.
        const BoosterKind* kind = BoosterKind::Of(type);
        events.emit("booster_use", {{"booster", std::string(kind ? kind->name : "")},
                                    {"x", int64_t{cell->X}},
                                    {"y", int64_t{cell->Y}},
                                    {"left", int64_t{getBoosterItemCount(type)}}});
    }
    return true;
}

// Puts two gates ahead of the booster's own steps: the cell must still accept the booster, then
// one must be paid for. Cancelling at either gate drops the later steps, including the one that
// lowers the fall blocker, which is right because the blocker is still down at that point.
cnxFlow* BoosterManager::StartSequence(Cell* cell, InventoryItemType type, BoosterState booster) {
    cnxFlow* flow = conex::cnxFlowManager::createFlow();
    flow->once([this, flow, cell, booster] {
        if (CanTake(booster, cell)) return;
        // The tap stands refused; the booster stays armed.
        sequenceOnItsWay = false;
        flow->cancelFlow();
    });
    flow->once([this, flow, cell, type] {
        if (!Spend(type, cell)) flow->cancelFlow();
    });
    return flow;
}

// Reached after a finished sequence and after a failed payment, but not when the first gate
// refuses, as the booster then stays armed.
void BoosterManager::EndSequence() {
    SwitchToGamePlay();
    sequenceOnItsWay = false;
}

void BoosterManager::UseHammer(Cell* cell) {
    cnxFlow* flow = StartSequence(cell, InventoryItemType::Hammer, BoosterState::Hammer);
    // Copied now because the effects need the point even after the hit has emptied the cell.
    const Vec2 at = cell->GetFrozenPosition();
    flow->once([at] { ParticleLibrary::getInstance().showUseHammer(at); })
        ->delay(kHammerWindUp)
        ->once([cell] { HitCell(cell, kHammerHit); })
        ->once([at] { ParticleLibrary::getInstance().showHammerExplode(at); });
    // The shake lasts 0.03 + 0.02 + 0.05 = 0.1 s and starts after the hit. It is added only when a
    // board node exists.
    WaitForShake(flow, BoardNode(), {{{30, -30}, 0.03f}, {{40, -30}, 0.02f}, {{0, 0}, 0.05f}});
    flow->delay(0.1f)->once([this] { EndSequence(); })->once([] {
        FallManager::getInstance().DecreaseWaitingFallBlocker();
    });
}

void BoosterManager::UseAnvil(Cell* cell) {
    cnxFlow* flow = StartSequence(cell, InventoryItemType::Anvil, BoosterState::Anvil);
    const float x = cell->GetFrozenPosition().x;
    Grid* grid = cell->grid;
    // It falls at one row per step from above the top row, lands below the
    // bottom row and makes way for its landing effect there.
    const float top = static_cast<float>(grid->height - 1) * 100.f;
    // In units per second. Starting speed * kAnvilFirstHit above the top row brings the anvil
    // there exactly when the first hit is due.
    const float speed = 100.f / kAnvilRowStep;
    flow->once([=] {
        engine::Node* anvil = ParticleLibrary::getInstance().showUseAnvil({x, top});
        MoveEffect(
            anvil, {x, top + speed * kAnvilFirstHit},
            {engine::MoveTo::create(kAnvilFirstHit, {x, top}),
             engine::MoveTo::create(static_cast<float>(grid->height - 1) * kAnvilRowStep, {x, 0}),
             engine::EaseAction::create(engine::Ease::QuadOut,
                                        engine::MoveTo::create(kAnvilRowStep + kAnvilLanding, {x, kAnvilLandingY})),
             engine::RemoveSelf::create()});
    });
    // Matches the first move of the effect; changing only one of them would separate the picture
    // from the hits.
    flow->delay(kAnvilFirstHit);
    // The column as it stands now: cells the anvil cannot break still take
    // their share of the fall.
    for (int y = grid->height - 1; y >= 0; --y) {
        // Goes from the top row down, in the order the anvil passes. The choice of targets is made
        // now, but HitCell reads the item again when its step runs.
        Cell* target = grid->GetCell(cell->X, y);
        if (BoostableItem(target)) flow->once([target] { HitCell(target, kAnvilHit); });
        flow->delay(kAnvilRowStep);
    }
    flow->delay(kAnvilLanding)->once([x] { ParticleLibrary::getInstance().showAnvilExplode({x, kAnvilLandingY}); });
    WaitForShake(flow, LayoutRoot(),
                 {{{0, -40}, 0.045f}, {{0, 20}, 0.045f}, {{0, -20}, 0.045f}, {{0, 10}, 0.045f}, {{0, 0}, 0.045f}});
    // The blocker goes down first so that items can fall, and the sequence ends only once they
    // have landed. Clicks and taps stay refused during that fall.
    flow->delay(0.f)
        ->once([] { FallManager::getInstance().DecreaseWaitingFallBlocker(); })
        ->waitWhile([] { return FallManager::getInstance().AreThereFallingItems(); })
        ->once([this] { EndSequence(); });
}

void BoosterManager::UseBoxingGlove(Cell* cell) {
    cnxFlow* flow = StartSequence(cell, InventoryItemType::BoxingGlove, BoosterState::BoxingGlove);
    Grid* grid = cell->grid;
    // The fist reaches each column as it is hit, and flies on out of the row.
    const float y = cell->GetFrozenPosition().y;
    // The glove covers width * 100 units in width * kGloveColumnStep seconds, one column per step.
    // When column 3 is hit it stands at 300 - kGloveReach, so a point kGloveReach ahead of it is
    // on that column's centre.
    const float width = static_cast<float>(grid->width);
    flow->once([=] {
        engine::Node* glove = ParticleLibrary::getInstance().showUseBoxingGlove({0, y});
        MoveEffect(glove, {-kGloveReach, y},
                   {engine::MoveTo::create(width * kGloveColumnStep, {width * 100.f - kGloveReach, y}),
                    engine::MoveBy::create(kGloveFlyOut, {kGloveFlyOutDistance, 0})});
    });
    for (int x = 0; x < grid->width; ++x) {
        Cell* target = grid->GetCell(x, cell->Y);
        // Columns without a target still take their delay below, which keeps the later hits in
        // time with the glove.
        if (BoostableItem(target)) flow->once([target] { HitCell(target, kGloveHit); });
        flow->delay(kGloveColumnStep);
    }
    WaitForShake(flow, LayoutRoot(), {{{45, 0}, 0.05f}, {{60, 0}, 0.04f}, {{0, 0}, 0.07f}});
    // The sequence ends right after the blocker is lowered, without waiting for the falls as the
    // anvil does.
    flow->delay(0.f)->once([] { FallManager::getInstance().DecreaseWaitingFallBlocker(); })->once([this] {
        EndSequence();
    });
}

void BoosterManager::UseShuffle(Cell* cell) {
    // Does not use StartSequence, because here the shuffle has to succeed before the payment, not
    // after it.
    cnxFlow* flow = conex::cnxFlowManager::createFlow();
    flow->once([this, flow, cell] {
        // Only a board that really shuffles costs a dice.
        const bool shuffled = cell->get_HasItem() && cell->get_CurrentItem()->CanShuffle() &&
                              getBoosterItemCount(InventoryItemType::Dice) > 0 &&
                              ShuffleManager::TryShuffle(ActiveGrid());
        // TryShuffle stands last in the chain above because it changes the board: with no dice in
        // stock it is not even tried. When Spend refuses, it has already ended the sequence, and
        // the call below just sets the same values again.
        if (!shuffled || !Spend(InventoryItemType::Dice, cell)) {
            EndSequence();
            flow->cancelFlow();
        }
    });
    // Runs only after a successful Spend, as the cancel above drops it otherwise, so it lowers a
    // blocker that was really raised.
    flow->delay(kShuffleSeconds)->once([this] {
        EndSequence();
        FallManager::getInstance().DecreaseWaitingFallBlocker();
    });
}

void BoosterManager::TellPanel(const std::function<void(IBoosterPanel&)>& call) const {
    // The panel is optional; without one the sequences run the same and only the display calls are
    // skipped.
    if (panel) call(*panel);
}
