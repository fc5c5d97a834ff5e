/*
 * Runs a fused pair of bombs as a timed sequence of effect, wait, burst with screen shake, then
 * release and removal. ExplodeCells records the area, burst point and screen position at firing,
 * and the later steps work from those fields. The waiting-fall blocker goes up at firing and comes
 * down in OnBeforeRemove, with holdsFalls linking the two.
 */
#include "game/powerups/DoubleBombItem.h"

#include "engine/actions/Actions.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Mathf.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"

namespace {
constexpr float kModelScale = 1.3f;
}  // namespace

DoubleBombItem::DoubleBombItem() = default;
DoubleBombItem::~DoubleBombItem() = default;

void DoubleBombItem::SetupDoubleBomb() {
    SetupItem();
    if (model) model->setScale(kModelScale);
}

void DoubleBombItem::AfterPoolInit() {
    BombItem::AfterPoolInit();
    record.Reset();
    // A sequence left over from an earlier use would otherwise go on to burst and remove the
    // reused item.
    sprite->stopAllActionsByTag(kSequenceTag);
    holdsFalls = false;
}

void DoubleBombItem::OnBeforeRemove() {
    record.Reset();
    LowerFallBlocker();
    BombItem::OnBeforeRemove();
}

void DoubleBombItem::OnExplodeSelf() {
    if (Cell* cell = get_CurrentCell()) ParticleLibrary::getInstance().createSpecialItem(cell->GetFrozenPosition());
}

void DoubleBombItem::PlayExplodeParticle() { ParticleLibrary::getInstance().showBombBombExplode(burstPosition); }

void DoubleBombItem::ExplodeCells() {
    // The callbacks copy this counted pointer, so the item stays alive until the sequence has let
    // go of it.
    engine::Ptr<DoubleBombItem> keep(this);
    SoundManager::playEffectSound(kFireSound);
    FallManager::getInstance().IncreaseWaitingFallBlocker();
    holdsFalls = true;
    area = GetNeigbours(kComboRadius);
    Cell* cell = FiringCell();
    burstPosition = cell ? cell->GetFrozenPosition() : sprite->getPosition();
    engine::Node* screen = LayoutRoot();
    screenHome = screen ? screen->getPosition() : engine::Vec2{};

    // Timeline: burst at 2.5 s, then 16 moves of 0.025 s (15 random, one home) make 0.4 s, so the
    // end comes at 2.9 s. Duration() repeats this sum and must change with it.
    auto sequence = engine::Sequence::create(engine::ActionList{
        engine::CallFunc::create([keep] { keep->PlayExplodeParticle(); }),
        engine::DelayTime::create(kBurstWait),
        engine::CallFunc::create([keep] {
            keep->Burst();
            keep->ShakeScreen();
        }),
        engine::DelayTime::create((kShakeMoves + 1) * kShakeMoveSeconds),
        engine::CallFunc::create([keep] {
            keep->ReleaseArea();
            keep->RemoveSelf();
            keep->CallExplodeFinished();
        }),
    });
    sequence->setTag(kSequenceTag);
    sprite->runAction(sequence);
}

void DoubleBombItem::Burst() {
    const int sum = BurstArea(false);
    ExplodeMoreIfNeeded();
    ScoreManager::RaiseScore(GetScore() + sum, burstPosition, MatchType::None);
}

void DoubleBombItem::ShakeScreen() {
    engine::ActionList moves;
    for (int i = 0; i < kShakeMoves; ++i) {
        const int dx = Mathf::Random::Range(-kShakeReach, kShakeReach);
        const int dy = Mathf::Random::Range(-kShakeReach, kShakeReach);
        moves.push_back(engine::MoveTo::create(
            kShakeMoveSeconds, screenHome + engine::Vec2{static_cast<float>(dx), static_cast<float>(dy)}));
    }
    moves.push_back(engine::MoveTo::create(kShakeMoveSeconds, screenHome));
    engine::Node* screen = LayoutRoot();
    // This check must stay below the loop, since returning sooner would skip the random draws.
    if (!screen) return;
    screen->stopAllActionsByTag(kScreenShakeTag);
    auto shake = engine::Sequence::create(std::move(moves));
    shake->setTag(kScreenShakeTag);
    screen->runAction(shake);
}

void DoubleBombItem::LowerFallBlocker() {
    if (!holdsFalls) return;
    // Cleared before the call, so a repeated or nested call cannot lower the count twice.
    holdsFalls = false;
    FallManager::getInstance().DecreaseWaitingFallBlocker();
}
