/*
 * Clears the board around a fused pair of disco balls in rings that grow outwards from the firing
 * cell. ExplodeCells sorts the cells into rings once, then builds a sequence with one explode step
 * and one pause per ring, ending in End. The rings add their points to scoreTally, which End
 * raises as a single score before it lets falls go. The fall blocker is raised after the opening
 * effect, and holdsFalls remembers that it still has to be lowered.
 */
#include "game/powerups/DoubleDiscoBallItem.h"

#include "engine/actions/Actions.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"

namespace {
// The largest squared distance of each ring, rings 1 to 10; every squared
// distance up to 128 that two squares can make falls below one of them.
constexpr int kRingLimits[DoubleDiscoBallItem::kRingCount] = {2, 5, 10, 18, 29, 41, 53, 68, 85, 128};
}  // namespace

DoubleDiscoBallItem::DoubleDiscoBallItem() = default;
DoubleDiscoBallItem::~DoubleDiscoBallItem() = default;

void DoubleDiscoBallItem::SetupItem() {
    PowerUpPictures::Show(*sprite, PowerUpPictures::kPlainDiscoBall);
    // The second ball is built once and kept, so a later setup just refreshes the main picture.
    if (secondBall) return;
    secondBall = engine::Sprite::create();
    PowerUpPictures::Show(*secondBall, PowerUpPictures::kPlainDiscoBall);
    secondBall->setScale(0.6f);
    secondBall->setPosition({78.f, 74.f});
    sprite->addChild(secondBall, 1);
}

void DoubleDiscoBallItem::AfterPoolInit() {
    SpecialItem::AfterPoolInit();
    record.Reset();
    sprite->stopAllActionsByTag(kSequenceTag);
    grid = nullptr;
    rings.clear();
    scoreTally = 0;
    holdsFalls = false;
}

void DoubleDiscoBallItem::OnBeforeRemove() {
    record.Reset();
    LowerFallBlocker();
    SpecialItem::OnBeforeRemove();
}

int DoubleDiscoBallItem::RingOf(int dx, int dy) {
    // The box test is needed besides the ring limits: offset (9, 0) has squared distance 81 and
    // would otherwise land in ring 9.
    if (dx < -kReach || dx > kReach || dy < -kReach || dy > kReach) return 0;
    const int squared = dx * dx + dy * dy;
    if (squared == 0) return 0;
    // The limits ascend, so the first one that fits gives the innermost ring. Offset (2, 1) gives
    // 5 and ring 2; offset (8, 8) gives 128 and ring 10.
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (squared <= kRingLimits[ring]) return ring + 1;
    }
    return 0;
}

DoubleDiscoBallItem::Rings DoubleDiscoBallItem::GetCircles(Grid* board, Cell* centre) {
    Rings found;
    // With no board or centre the map stays empty, and the sequence goes from the effect straight
    // to End.
    if (!board || !centre) return found;
    // dx outer, dy inner: walk order.
    for (int dx = -kReach; dx <= kReach; ++dx) {
        for (int dy = -kReach; dy <= kReach; ++dy) {
            const int ring = RingOf(dx, dy);
            if (ring == 0) continue;
            // An entry comes into being with its first cell, so a ring wholly off the board costs
            // no pause later.
            if (Cell* cell = board->GetCell(centre->X + dx, centre->Y + dy)) found[ring].push_back(cell);
        }
    }
    return found;
}

void DoubleDiscoBallItem::ExplodeCells() {
    engine::Ptr<DoubleDiscoBallItem> keep(this);
    SoundManager::playEffectSound(kFireSound);
    Cell* cell = FiringCell();
    grid = cell ? cell->grid : nullptr;
    burstPosition = cell ? cell->GetFrozenPosition() : sprite->getPosition();
    rings = GetCircles(grid, cell);
    // The tally starts from the combo's own score, and the rings add to it.
    scoreTally = GetScore();

    engine::ActionList steps{
        engine::CallFunc::create([keep] { ParticleLibrary::getInstance().showDiscoDiscoExplode(keep->burstPosition); }),
        engine::DelayTime::create(kEffectSeconds),
        engine::CallFunc::create([keep] {
            // Raised here rather than at firing, so a removal during the effect finds holdsFalls
            // false and lowers nothing.
            FallManager::getInstance().IncreaseWaitingFallBlocker();
            keep->holdsFalls = true;
        }),
    };
    // The map iterates by ascending ring number, which gives the outward spread. Fired from the
    // middle of a 9 by 9 board, the furthest offset (4, 4) gives 32 and ring 6, so End comes at
    // 3.167 + 6 * 0.11 = 3.827 s.
    for (const auto& [ring, cells] : rings) {
        const int number = ring;
        steps.push_back(engine::CallFunc::create([keep, number] { keep->ExplodeRing(keep->rings[number]); }));
        steps.push_back(engine::DelayTime::create(kRingSeconds));
    }
    steps.push_back(engine::CallFunc::create([keep] { keep->End(); }));
    auto sequence = engine::Sequence::create(std::move(steps));
    sequence->setTag(kSequenceTag);
    sprite->runAction(sequence);
}

void DoubleDiscoBallItem::ExplodeRing(const std::vector<Cell*>& cells) {
    for (Cell* cell : cells) {
        // The rings were collected before the effect, so a cell may have lost its item since.
        if (!cell->get_HasItem()) continue;
        // Holds the item through its own explosion, because the absorbed flag is written again
        // afterwards.
        engine::Ptr<Item> target(cell->get_CurrentItem());
        auto* power = target->IsSpecialItem() ? dynamic_cast<SpecialItem*>(target.get()) : nullptr;
        if (power) power->absorbed = true;  // swallowed: its own effect never runs
        scoreTally += ExplodeCellAndScore(cell, LeftoverRule::Bomb, scoreTally);
        if (power) power->absorbed = false;
    }
}

void DoubleDiscoBallItem::End() {
    // RemoveSelf may run before CallExplodeFinished below, so the item must be held until the
    // method returns.
    engine::Ptr<DoubleDiscoBallItem> keep(this);
    ScoreManager::RaiseScore(scoreTally, burstPosition, MatchType::None);
    record.ReleaseCells();
    LowerFallBlocker();
    if (sprite->isVisible()) {
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveSeconds),
                                                   engine::CallFunc::create([keep] { keep->RemoveSelf(); })));
    } else {
        RemoveSelf();
    }
    CallExplodeFinished();
}

void DoubleDiscoBallItem::LowerFallBlocker() {
    // Both End and OnBeforeRemove come through here; the flag makes the later call do nothing.
    if (!holdsFalls) return;
    holdsFalls = false;
    FallManager::getInstance().DecreaseWaitingFallBlocker();
}
