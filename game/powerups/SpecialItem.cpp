/*
 * Takes a power-up from being set off to being finished. TryExplode raises the shared counts and
 * starts the subclass's ExplodeCells, whose steps hit cells through ExplodeCellAndScore, and
 * CallExplodeFinished later runs the stored callback that lowers those counts. StartAutoExplode
 * wraps the same path in a timed flow that holds counts of its own. Effect counts live in a
 * per-level slot shared by all items, while FallManager and TapListener keep the board-wide holds.
 * Every raise is paired with a lower in a later step, so a new exit path has to lower whatever was
 * raised before it.
 */
#include "game/powerups/SpecialItem.h"

#include "engine/actions/Actions.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/TapListener.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/CounterCheck.h"
#include "game/services/GameServices.h"
#include "game/services/LevelSlot.h"
#include "game/turn/conex/cnxFlowManager.h"

namespace {
constexpr const char* kFollowKey = "followSprite";

SpecialItem::PerLevel& Effects() { return LevelSlot<SpecialItem::PerLevel>::Get("SpecialItem effects"); }
}  // namespace

SpecialItem::SpecialItem() = default;
SpecialItem::~SpecialItem() = default;

// ---- effects in progress ----

void SpecialItem::EffectStarted() { ++Effects().effectsInProgress; }

// The jelly flag lasts while effects overlap: if one of two ends with a jelly hit, the count drops
// to 1 and the flag stays true until the second ends. An effect that ends alone sets and clears it
// within this call, so readers see it only while another count is still held.
void SpecialItem::EffectEnded(bool jelly) {
    PerLevel& effects = Effects();
    effects.jellyHitInProgress = effects.jellyHitInProgress || jelly;
    LowerCounter(effects.effectsInProgress, "SpecialItem effects in progress");
    if (effects.effectsInProgress == 0) effects.jellyHitInProgress = false;
}

void SpecialItem::ResetEffectsInProgress() { Effects() = PerLevel{}; }

int32_t SpecialItem::get_EffectsInProgress() {
    // IfExists lets a reader ask when the slot does not exist; the answer is then 0.
    const PerLevel* effects = LevelSlot<PerLevel>::IfExists();
    return effects ? effects->effectsInProgress : 0;
}

bool SpecialItem::get_JellyHitInProgress() {
    const PerLevel* effects = LevelSlot<PerLevel>::IfExists();
    return effects && effects->jellyHitInProgress;
}

// ---- item overrides ----

void SpecialItem::set_CurrentCell(Cell* cell) {
    SpriteBasedItem::set_CurrentCell(cell);
    if (cell) lastCell = cell;  // leaving a cell keeps it: effects start from there
}

void SpecialItem::OnBeforeRemove() {
    DisplayComboHint(false);
    lastCell = nullptr;
    SpriteBasedItem::OnBeforeRemove();
}

void SpecialItem::AfterPoolInit() {
    // A pooled item still carries its last use. A leftover absorbed would make TryExplode finish
    // it without an effect, and a leftover hitJelly would report a jelly it never touched.
    SpriteBasedItem::AfterPoolInit();
    finished = false;
    hitJelly = false;
    noCombo = false;
    absorbed = false;
    lastCell = nullptr;
    sprite->setVisible(true);
}

void SpecialItem::OnSubItemCreated() {}

bool SpecialItem::TryExplode() {
    if (fired || finished) return false;  // an effect runs once
    // The base class can refuse. Nothing has been raised by then, so a later call may try again.
    if (!SpriteBasedItem::TryExplode()) return false;
    if (absorbed) {
        finished = true;  // swallowed by another effect: its own never runs
    } else {
        EffectStarted();
        Cell* rejected = nullptr;
        if (ShouldRejectFallInside() && get_CurrentCell()) {
            rejected = get_CurrentCell();
            rejected->RejectsFallInside();
        }
        // The cell is remembered here because the item may have left it when the effect ends, and
        // the release must go to the same cell that was told to reject.
        rejectedCell = rejected;
        FallManager::getInstance().IncreaseMechanicAnimation();
        fired = true;
        if (GameEvents& events = GameServices::current().events(); events.active()) {
            const Cell* at = get_CurrentCell();
            events.emit("power_up_fired", {{"x", at ? at->X : -1},
                                           {"y", at ? at->Y : -1},
                                           {"kind", events.kindName(static_cast<int>(GetItemType()))}});
        }
        ExplodeCells();
        // Stored only after ExplodeCells returns, so an effect has to call CallExplodeFinished
        // from a later step. A call from inside ExplodeCells would find no callback to run.
        onExplodeFinished = [this] {
            finished = true;
            // Lowered before ExplodeEnded, so the level is told when this effect no longer counts.
            EffectEnded(hitJelly);
            if (level) level->ExplodeEnded();
            FallManager::getInstance().DecreaseMechanicAnimation();
            if (rejectedCell) {
                rejectedCell->AcceptsFallInside();
                rejectedCell = nullptr;
            }
        };
    }
    DisplayComboHint(false);
    return true;
}

void SpecialItem::StartExplode() {
    engine::Ptr<SpecialItem> keep(this);
    StopOtherAnimations();
    if (absorbed) RemoveSelf();
}

void SpecialItem::RemoveSelf() {
    // Removal may drop the last other reference, and the sprite is still needed after the base
    // call.
    engine::Ptr<SpecialItem> keep(this);
    SpriteBasedItem::RemoveSelf();
    sprite->removeFromParent();
}

// ---- added operations ----

bool SpecialItem::ShouldBlockFalls() { return true; }
bool SpecialItem::ShouldRejectFallInside() { return true; }

void SpecialItem::PlaySpecialItemCreationAnimation() {
    engine::Ptr<SpecialItem> keep(this);
    sprite->scheduleOnce(
        [keep](float) {
            if (Cell* cell = keep->get_CurrentCell()) {
                ParticleLibrary::getInstance().createSpecialItem(cell->GetFrozenPosition());
            }
        },
        kCreationEffectDelay, kCreationEffectKey);
}

void SpecialItem::StartAnimations() {}
void SpecialItem::OnExplodeSelf() {}

bool SpecialItem::ExplodeBySpecialItem(Cell* cell) {
    if (!cell) return false;
    if (!cell->get_HasItem() || !cell->get_CurrentItem()->CanBeExplodedBySpecialItem() || !cell->grid) {
        cell->ShakeBubble();
        return false;
    }
    // Held because the explosion may release the item, which is still written to below when the
    // grid refuses.
    engine::Ptr<Item> target(cell->get_CurrentItem());
    if (target->GetItemType() == ItemType::Jelly) hitJelly = true;
    target->raisesScore = false;  // the effect scores it, not the grid
    // The direction points from the hit cell back to where the effect came from; an item that
    // never stood in a cell gives None.
    const Direction direction = lastCell ? cell->GetDirectionTo(lastCell) : Direction::None;
    target->InformToBeExplodedBySpecialItem(this, direction);
    if (cell->grid->ExplodeCell(cell, nullptr, ExplodeCause::PowerUp)) return true;
    // The refused item stays in play, so a later explosion must score normally again.
    target->raisesScore = true;
    return false;
}

void SpecialItem::StartAutoExplode(float delay) {
    engine::Ptr<SpecialItem> keep(this);
    // This count is separate from TryExplode's. For a lone item it goes to 1 here, 2 when the item
    // fires, back to 1 in onExplodeFinished and 0 in the last step of the flow.
    EffectStarted();
    TapListener::IncreaseBlockRequest();
    // Asked once and captured, so the last step lowers the fall blocker exactly when it was
    // raised, even if the answer changes meanwhile.
    const bool holdsFalls = ShouldBlockFalls();
    FallManager& falls = FallManager::getInstance();
    if (holdsFalls) falls.IncreaseWaitingFallBlocker();
    falls.IncreaseMechanicAnimation();
    conex::cnxFlowManager::createFlow()
        ->delay(delay)
        ->once([keep] {
            keep->OnExplodeSelf();
            if (Cell* cell = keep->get_CurrentCell()) keep->ExplodeBySpecialItem(cell);
        })
        // An item that did not fire (it left its cell meanwhile) never will:
        // waiting for it would hold the board for ever.
        ->waitWhile([keep] { return keep->fired && !keep->finished; })
        ->once([keep, holdsFalls] {
            EffectEnded(keep->hitJelly);
            if (BoardLevel* level = keep->get_Level()) level->ExplodeEnded();
            TapListener::DecreaseBlockRequest();
            FallManager& counters = FallManager::getInstance();
            if (holdsFalls) counters.DecreaseWaitingFallBlocker();
            counters.DecreaseMechanicAnimation();
        });
}

void SpecialItem::MoveToComboItem(Cell* cell) {
    engine::Ptr<SpecialItem> keep(this);
    StopOtherAnimations();
    // Raised now, not when the move starts: the fall manager runs before
    // the actions next frame and must not drop anything meanwhile.
    FallManager::getInstance().IncreaseMechanicAnimation();
    FallManager::getInstance().IncreaseWaitingFallBlocker();
    // Fixed at the start, so the flight does not follow the cell. Without a cell the item moves to
    // where it already is and the rest of the sequence still runs.
    const engine::Vec2 destination = cell ? cell->GetFrozenPosition() : sprite->getPosition();
    auto flight = engine::Sequence::create(
        engine::EaseAction::create(engine::Ease::BackIn, engine::MoveTo::create(kComboFlightSeconds, destination)),
        engine::CallFunc::create([keep] {
            if (CollectorItemsController::getInstance().CanBeCollected(keep->GetMatchType())) {
                keep->StartCollectToItem(keep->get_CurrentCell(), true);
            } else {
                keep->RemoveSelf();
            }
            FallManager::getInstance().DecreaseMechanicAnimation();
            FallManager::getInstance().DecreaseWaitingFallBlocker();
        }));
    // Both counters are lowered only by the sequence's last callback; code that stops the flight
    // by this tag must lower them itself.
    flight->setTag(kComboFlightTag);
    sprite->runAction(flight);
}

void SpecialItem::DisplayComboHint(bool on) {
    if (!on) {
        if (comboHintEffect) comboHintEffect->removeFromParent();
        comboHintEffect = nullptr;
        return;
    }
    if (comboHintEffect) return;
    engine::Node* effect = ParticleLibrary::getInstance().showComboHint(sprite->getPosition());
    if (!effect) return;
    comboHintEffect = effect;
    // Keeps the glow on the sprite while it falls or shakes.
    const engine::Vec2 offset = effect->getPosition() - sprite->getPosition();
    // The schedule belongs to the effect, so the effect is captured plainly to avoid holding
    // itself, while the sprite is held by a Ptr because it is read every frame.
    engine::Ptr<engine::Sprite> followed = sprite;
    effect->schedule([effect, followed, offset](float) { effect->setPosition(followed->getPosition() + offset); },
                     kFollowKey);
}

int SpecialItem::GetScoreForSpecialItem(Item* item, Cell* cell) {
    if (!item || item->IsSpecialItem()) return 0;
    return item->GetScore() + (cell ? cell->GetBubbleScoreIfPossible() : 0);
}

// ---- helpers for the effects ----

int SpecialItem::ExplodeCellAndScore(Cell* cell, LeftoverRule rule, int runningSum) {
    if (!cell) return 0;
    // The item and its score are read before the hit, since the cell may be empty or hold a
    // changed item afterwards.
    engine::Ptr<Item> target(cell->get_HasItem() ? cell->get_CurrentItem() : nullptr);
    const int targetScore = target ? target->GetScore() : 0;
    const bool scoresWithoutExplode = target && target->CanGenerateScoreWithoutExplode();
    if (ExplodeBySpecialItem(cell)) return GetScoreForSpecialItem(target.get(), cell);
    if (!target) return 0;
    if (cell->get_HasItem()) {
        // Still there: an item that takes several hits scores each one.
        Item* now = cell->get_CurrentItem();
        return now->CanGenerateScoreOnEachTryExplode() && now->CanGenerateScoreThisTurn() ? targetScore : 0;
    }
    // Reached when the item left its cell although no explosion was reported. For an item worth 50
    // that scores without exploding, the rocket rule gives 50, and the bomb rule gives 50 with a
    // running sum of 20 but 0 with a running sum of 0.
    switch (rule) {
        case LeftoverRule::Rocket: return targetScore > 0 && scoresWithoutExplode ? targetScore : 0;
        case LeftoverRule::Bomb: return scoresWithoutExplode && runningSum > 0 ? targetScore : 0;
        case LeftoverRule::None: break;
    }
    return 0;
}

void SpecialItem::CallExplodeFinished() {
    // Moved out before it runs, so a call made from within the callback finds nothing and the
    // counters are not lowered twice.
    std::function<void()> finish = std::move(onExplodeFinished);
    onExplodeFinished = nullptr;
    if (finish) finish();
}

Cell* SpecialItem::FiringCell() { return get_CurrentCell() ? get_CurrentCell() : lastCell; }
