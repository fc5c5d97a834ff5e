/*
 * Runs a bomb from its pooled setup to its burst. ExplodeCells fixes the area, then queues a flow
 * that shakes the sprite, waits out the chain delay, bursts the cells, raises the score and
 * removes the bomb. Burst cells refuse falling items until ReleaseArea opens them again, either
 * from the flow or from OnBeforeRemove. Items that may need a second hit are collected during the
 * burst and checked after it.
 */
#include "game/powerups/BombItem.h"

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutLoader.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"

namespace {

const engine::Vec2 kModelOffset{3.f, -12.f};

// 0.6 s: four quick turns, then four jolts that end where they started.
engine::Ptr<engine::FiniteTimeAction> ShakeAction() {
    // The jolts cancel out: 10 - 20 + 15 - 5 = 0 across and 15 - 20 + 30 - 25 = 0 upwards.
    // Changing one means adjusting another.
    auto shake = engine::Sequence::create(
        engine::RotateBy::create(0.05f, -55.f), engine::RotateBy::create(0.05f, 55.f),
        engine::RotateBy::create(0.05f, -40.f), engine::RotateBy::create(0.05f, 60.f),
        engine::MoveBy::create(0.1f, {10.f, 15.f}), engine::MoveBy::create(0.1f, {-20.f, -20.f}),
        engine::MoveBy::create(0.1f, {15.f, 30.f}), engine::MoveBy::create(0.1f, {-5.f, -25.f}));
    shake->setTag(BombItem::kShakeTag);
    return shake;
}

}  // namespace

BombItem::BombItem() = default;
BombItem::~BombItem() = default;

void BombItem::SetupItem() {
    // The model is loaded once and kept, so a repeated setup does not add a second child to the
    // sprite.
    if (model) return;
    engine::LayoutLoadResult loaded = engine::LayoutLoader::load(kModelFile);
    if (!loaded.root) {
        PowerUpPictures::Show(*sprite, PowerUpPictures::kBomb);  // logged by the loader
        return;
    }
    model = loaded.root;
    model->setPosition(kModelOffset);
    sprite->addChild(model);
}

void BombItem::AfterPoolInit() {
    SpecialItem::AfterPoolInit();
    chainDelay = 0.f;
    secondHitItems.clear();
    area.clear();
    heldArea.clear();
}

void BombItem::OnBeforeRemove() {
    ReleaseArea();  // a bomb removed in mid-burst must not leave its area closed
    SpecialItem::OnBeforeRemove();
}

// Collects the square around the firing cell, centre included: radius 1 asks for 3 x 3 = 9 cells.
// Positions where the grid returns no cell are skipped, and without a firing cell or grid the
// result is empty.
std::vector<Cell*> BombItem::GetNeigbours(int radius) {
    std::vector<Cell*> cells;
    Cell* centre = FiringCell();
    Grid* grid = centre ? centre->grid : nullptr;
    if (!grid) return cells;
    for (int x = centre->X - radius; x <= centre->X + radius; ++x) {
        for (int y = centre->Y - radius; y <= centre->Y + radius; ++y) {
            if (Cell* cell = grid->GetCell(x, y)) cells.push_back(cell);
        }
    }
    return cells;
}

void BombItem::ExplodeCells() {
    // The flow's lambdas copy this pointer, so the bomb stays alive for CallExplodeFinished even
    // after RemoveSelf.
    engine::Ptr<BombItem> keep(this);
    area = GetNeigbours(kRadius);
    Cell* cell = FiringCell();
    // Stored before the shake moves the sprite; the score is shown here later.
    burstPosition = cell ? cell->GetFrozenPosition() : sprite->getPosition();
    const float wait = chainDelay;  // its value when the bomb fired
    conex::cnxFlowManager::createFlow()
        ->waitForMorvoAction(sprite, ShakeAction())
        ->delay(wait)
        ->once([] { SoundManager::playEffectSound(kBurstSound); })
        ->once([keep] { keep->PlayExplodeParticle(); })
        ->delay(0.1f)
        ->once([keep] {
            const int sum = keep->BurstArea(true);
            keep->ExplodeMoreIfNeeded();
            ScoreManager::RaiseScore(sum + keep->GetScore(), keep->burstPosition, MatchType::None);
        })
        ->delay(0.05f)
        ->once([keep] {
            keep->ReleaseArea();
            keep->RemoveSelf();
        })
        ->once([keep] { keep->CallExplodeFinished(); });
}

void BombItem::PlayExplodeParticle() { ParticleLibrary::getInstance().explodeBomb(sprite->getPosition()); }

int BombItem::BurstArea(bool chainBombs) {
    int sum = 0;
    for (Cell* cell : area) {
        // Closed before the item check, so empty cells in the area are held too. Each call is
        // matched by one AcceptsFallInside through heldArea.
        cell->RejectsFallInside();
        heldArea.push_back(cell);
        if (!cell->get_HasItem()) continue;
        // Holds the item through its explosion, because it is still used for marking afterwards.
        engine::Ptr<Item> target(cell->get_CurrentItem());
        // The delay must be set before the hit below, since a bomb copies its chainDelay when it
        // fires.
        if (chainBombs && target->GetItemType() == ItemType::Bomb) {
            if (auto* bomb = dynamic_cast<BombItem*>(target.get())) bomb->set_ChainDelay(kChainDelay);
        }
        const int score = ExplodeCellAndScore(cell, LeftoverRule::Bomb, sum);
        MarkShouldExplodeAtLeast2(target.get());
        sum += score;
    }
    return sum;
}

void BombItem::ReleaseArea() {
    for (Cell* cell : heldArea) cell->AcceptsFallInside();
    // Emptying the list lets OnBeforeRemove call this again without reopening a cell twice.
    heldArea.clear();
}

void BombItem::MarkShouldExplodeAtLeast2(Item* item) {
    if (!item || item->GetItemType() != ItemType::CanToss) return;
    auto* twice = dynamic_cast<ICanExplodeAtLeast2*>(item);
    if (!twice) return;
    twice->MarkShouldExplodeAtLeast2();
    // The counted pointer in the pair keeps the item alive, and with it the raw interface pointer
    // beside it.
    secondHitItems.emplace_back(engine::Ptr<Item>(item), twice);
}

void BombItem::ExplodeMoreIfNeeded() {
    // Looping over a moved-out list keeps the iteration valid if a check marks further items.
    auto marked = std::move(secondHitItems);
    secondHitItems.clear();
    for (auto& entry : marked) entry.second->CheckIfExtraExplodeNeeded();
}
