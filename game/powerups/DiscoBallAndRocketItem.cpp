/*
 * Turns the disco ball's targets into power-ups and sets those off in turn. The inherited
 * ExplodeCells runs the main flow; at each landing OnRayReached has ReplaceTarget swap the item
 * and append the new one to createdItems. DoDiscoExpldoes then starts a second flow that launches
 * that list, while the main flow waits in AddWaitAfterExplosion. The two meet through launchDone
 * and the state of the created items, after which DoDie raises the score and schedules the
 * removal.
 */
#include "game/powerups/DiscoBallAndRocketItem.h"

#include "engine/actions/Actions.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/FallManager.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"

namespace {
constexpr float kPartnerScale = 0.55f;
const engine::Vec2 kPartnerPosition{76.f, 24.f};
}  // namespace

DiscoBallAndRocketItem::DiscoBallAndRocketItem() = default;
DiscoBallAndRocketItem::~DiscoBallAndRocketItem() = default;

const char* DiscoBallAndRocketItem::PartnerPicture() const { return PowerUpPictures::kHorizontalRocket; }

void DiscoBallAndRocketItem::SetupItem() {
    SetTintColor(colour);
    // The mark is made once and stays on the sprite; a repeated call only renews the colour.
    if (partnerMark) return;
    partnerMark = engine::Sprite::create();
    PowerUpPictures::Show(*partnerMark, PartnerPicture());
    partnerMark->setScale(kPartnerScale);
    partnerMark->setPosition(kPartnerPosition);
    sprite->addChild(partnerMark, 1);
}

void DiscoBallAndRocketItem::AfterPoolInit() {
    DiscoBallItem::AfterPoolInit();
    record.Reset();
    createdItems.clear();
    spriteRemoved = false;
    launchDone = false;
    holdsAnimation = false;
    if (partnerMark) partnerMark->setVisible(true);
}

void DiscoBallAndRocketItem::OnBeforeRemove() {
    record.Reset();
    DiscoBallItem::OnBeforeRemove();
}

void DiscoBallAndRocketItem::RemoveSelf() {
    // DoDie also reads this flag, so a combo already taken off raises no score and schedules no
    // second removal. AfterPoolInit clears it for the next use.
    if (spriteRemoved) return;
    spriteRemoved = true;
    DiscoBallItem::RemoveSelf();
}

void DiscoBallAndRocketItem::ExplodeCells() {
    DiscoBallItem::ExplodeCells();
    // The base call has just raised a mechanic animation. The flag lets DoDie lower it exactly
    // once.
    holdsAnimation = true;
    if (partnerMark) partnerMark->setVisible(false);
}

engine::Ptr<SpecialItem> DiscoBallAndRocketItem::CreateSpecialItem(Grid*, Cell* cell) {
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    if (!builder || !cell) return nullptr;
    engine::Ptr<Item> made = builder->CreateRandomRocket(cell->GetFrozenPosition());
    engine::Ptr<HorizontalRocketItem> rocket(dynamic_cast<HorizontalRocketItem*>(made.get()));
    // The combo lets the board keep falling, so its rockets must not block falls either.
    if (rocket) rocket->set_BlocksFalls(false);
    return rocket;
}

// Replaces the base reaction entirely, so there is no hit point and no wobble. The action is only
// read for its duration, which times the swap to the moment the ray lands.
void DiscoBallAndRocketItem::OnRayReached(Cell* cell, Item* item, engine::FiniteTimeAction* action, engine::Node*) {
    engine::Ptr<DiscoBallAndRocketItem> keep(this);
    engine::Ptr<Item> aimed(item);
    const float travel = action ? action->getDuration() : 0.f;
    conex::cnxFlow* flow = conex::cnxFlowManager::createFlow();
    flow->delay(0.f)->delay(travel);
    if (!aimed) return;
    // The captured reference keeps the aimed item alive until the landing, even if the board drops
    // it meanwhile, so ReplaceTarget can still question it.
    flow->once([keep, cell, aimed] { keep->ReplaceTarget(cell, aimed.get()); });
}

void DiscoBallAndRocketItem::ReplaceTarget(Cell* cell, Item* target) {
    // The board kept moving during the ray's flight: act only on the item
    // the ray was aimed at, still in its cell and still of the colour.
    if (!cell || cell->get_CurrentItem() != target || target->get_Removed() || target->GetMatchType() != colour) return;
    // Made before anything is counted or removed, so a failure leaves the cell and the goals
    // untouched.
    engine::Ptr<SpecialItem> replacement = CreateSpecialItem(cell->grid, cell);
    if (!replacement) return;
    // Keeps the old item alive once the cell has been given to the replacement, as it is still
    // needed below.
    engine::Ptr<Item> old(target);

    const ItemType kind = old->GetItemType();
    if (BoardLevel* board = old->get_Level()) {
        if (board->CanBeCollected(kind)) board->DecreaseItemCountOnGrid(kind);
        board->DecreaseGoal(kind, false);
    }
    const bool toCollector = CollectorItemsController::getInstance().CanBeCollected(old->GetMatchType());

    // Hidden until the old item has been sent off, so the two are not shown on top of each other.
    replacement->sprite->setVisible(false);
    replacement->noCombo = true;
    cell->set_CurrentItem(replacement.get());
    replacement->sprite->setPosition(cell->GetFrozenPosition());
    replacement->sprite->setLocalZOrder(replacement->get_BaseDrawOrder() + cell->Y);
    // The order of this list is the firing order used by LaunchNext.
    createdItems.push_back({replacement, false});

    if (toCollector) {
        old->StartCollectToItem(cell, false);  // removes it too
    } else {
        old->RemoveSelf();
    }
    replacement->sprite->setVisible(true);
    ParticleLibrary::getInstance().createSpecialItem(cell->GetFrozenPosition());
}

// The target list is ignored because the rays have already replaced those items. The release wait
// and the first launch interval add up: the first rocket goes 0.3 + 0.3 = 0.6 s after the
// explosion, the first bomb 0.3 + 0.2 = 0.5 s after it.
void DiscoBallAndRocketItem::DoDiscoExpldoes(const std::vector<Cell*>&) {
    engine::Ptr<DiscoBallAndRocketItem> keep(this);
    conex::cnxFlow* flow = conex::cnxFlowManager::createFlow();
    flow->once([keep] { keep->record.ReleaseCells(); })->delay(kReleaseWait);
    PlayDiscoExplodes(*flow);
}

void DiscoBallAndRocketItem::PlayDiscoExplodes(conex::cnxFlow& flow) {
    engine::Ptr<DiscoBallAndRocketItem> keep(this);
    conex::cnxFlow* running = &flow;
    const float interval = LaunchInterval();
    // The condition does the work: each check launches one item, asks for a pause and answers true
    // to be checked again. The first check that finds nothing to launch ends the wait.
    flow.delay(interval)->waitWhile([keep, running, interval] {
        if (!keep->LaunchNext()) return false;
        running->yieldDelay(interval);
        return true;
    });
}

bool DiscoBallAndRocketItem::IsPending(SpecialItem& item) {
    // Having no current cell counts as having left the board, even when the item is not marked
    // removed.
    return !item.fired && !item.finished && !item.absorbed && !item.get_Removed() && item.get_CurrentCell();
}

bool DiscoBallAndRocketItem::AnyPending() const {
    for (const Created& created : createdItems) {
        if (IsPending(*created.item)) return true;
    }
    return false;
}

bool DiscoBallAndRocketItem::LaunchNext() {
    // Starts from the front each time, since any item may have been set off by another between
    // calls. If the first of three also fires the second, the calls launch the first, then the
    // third, and then answer false.
    for (Created& created : createdItems) {
        if (created.launched || !IsPending(*created.item)) continue;
        created.launched = true;
        created.item->StartAutoExplode(0.f);
        return true;
    }
    launchDone = true;
    return false;
}

void DiscoBallAndRocketItem::AddWaitAfterExplosion(conex::cnxFlow& flow) {
    engine::Ptr<DiscoBallAndRocketItem> keep(this);
    // Once every created item has been set off (or is gone), an item that
    // still has not fired never will; waiting longer would hold the board.
    flow.waitWhile([keep] { return !keep->launchDone && keep->AnyPending(); })->delay(kAfterFiredWait);
}

// Does not go through the base's Die, so it lowers the mechanic animation itself. There is no fall
// blocker to lower, because ShouldBlockFalls answers false and ExplodeCells raised none.
void DiscoBallAndRocketItem::DoDie() {
    // Lowered even for a combo taken off early, or the board never rests.
    if (holdsAnimation) FallManager::getInstance().DecreaseMechanicAnimation();
    holdsAnimation = false;
    if (spriteRemoved) return;
    engine::Ptr<DiscoBallAndRocketItem> keep(this);
    targets.clear();
    ScoreManager::RaiseScore(scoreTally + record.get_CollectedScore(), sprite->getPosition(), MatchType::None);
    // The more items were created, the longer the removal waits: five give 5 * 0.3 + 0.8 = 2.3 s.
    const float wait = static_cast<float>(createdItems.size()) * kRemovePerItem + kRemoveBase;
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                               engine::CallFunc::create([keep] { keep->RemoveSelf(); })));
}
