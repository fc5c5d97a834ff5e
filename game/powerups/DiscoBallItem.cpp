/*
 * Plays the disco ball's firing as timed steps on a flow. ExplodeCells picks and claims the
 * targets and raises the fall counters, then LaunchRay and MoveRay send a ray to each.
 * DoDiscoExpldoes hits the targets together, DoDie raises the score, and Die lowers the counters
 * and removes the ball. The flag `exploded` links the main flow to the separate flow of each hit
 * item, ending its wobble. The flows hold a reference to the ball, so it stays alive until they
 * are done.
 */
#include "game/powerups/DiscoBallItem.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/ListExt.h"
#include "game/board/Mathf.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"

namespace {
// 180 divided by pi: atan2 answers in radians, while the ray's rotation is set in degrees.
constexpr float kDegreesPerRadian = 57.29578f;
// One wobble takes 0.05 + 0.1 + 0.05 = 0.2 s, so 40 last 8 s. That is only an upper limit, as the
// explosion normally stops them sooner.
constexpr int kWobbleRepeats = 40;

void RemoveEffect(const engine::Ptr<engine::Node>& effect) {
    if (effect) effect->removeFromParent();
}
}  // namespace

DiscoBallItem::DiscoBallItem() = default;
DiscoBallItem::~DiscoBallItem() = default;

void DiscoBallItem::SetTintColor(MatchType colour_) {
    colour = colour_;
    PowerUpPictures::Show(*sprite, PowerUpPictures::DiscoBall(colour));
}

MatchType DiscoBallItem::PickColour(BoardLevel* level) {
    std::vector<MatchType> colours;
    if (level) {
        for (MatchType seen : level->get_ColoursSeen()) {
            // Seen colours that are not cube colours are dropped; if none is left, the board is
            // searched instead.
            if (IsCubeColor(seen)) colours.push_back(seen);
        }
    }
    Grid* board = level ? level->get_Grid() : nullptr;
    if (colours.empty() && board) {
        // Marks presence, not number, so thirty red cubes and one blue give each colour the same
        // chance.
        bool onBoard[MatchTypeCount] = {};
        for (Cell* cell : board->get_ExistingCells()) {
            if (!cell->get_HasItem()) continue;
            const ItemType kind = cell->get_CurrentItem()->GetItemType();
            if (IsSolidColorItemType(kind)) onBoard[MatchTypeIndex(ItemTypeAsMatchType(kind))] = true;
        }
        for (int index = 0; index < MatchTypeCount; ++index) {
            if (onBoard[index]) colours.push_back(MatchTypeFromInt(index));
        }
    }
    if (colours.empty()) return MatchTypeFromInt(Mathf::Random::Range(0, MatchTypeCount));
    return colours[static_cast<size_t>(Mathf::Random::Range(0, static_cast<int>(colours.size())))];
}

void DiscoBallItem::AfterPoolInit() {
    SpecialItem::AfterPoolInit();
    exploded = false;
    scoreTally = 0;
    holdsFalls = false;
    targets.clear();
    // ExplodeCells makes the sprite fully transparent, so a reused ball would otherwise come back
    // unseen.
    sprite->setOpacity(255);
    sprite->setVisible(true);
}

void DiscoBallItem::OnBeforeRemove() {
    RemoveEffect(whirlEffect);
    whirlEffect = nullptr;
    // The rays hang on the effect layer, not on the sprite, so they would stay on screen if the
    // ball were removed before its explosion.
    for (const auto& ray : rayEffects) RemoveEffect(ray);
    rayEffects.clear();
    SpecialItem::OnBeforeRemove();
}

std::vector<Cell*> DiscoBallItem::FindTargets() const {
    std::vector<Cell*> found;
    // Without a board or a cube colour the ball gets no targets, yet the firing still runs to its
    // end and lowers its counters.
    if (!grid || !IsCubeColor(colour)) return found;
    for (Cell* cell : grid->get_ExistingCells()) {
        if (!cell->get_HasItem() || cell->itemReserved) continue;
        Item* item = cell->get_CurrentItem();
        if (item->GetMatchType() == colour && item->CanBeEffectedByDiscoBall()) found.push_back(cell);
    }
    return found;
}

void DiscoBallItem::ExplodeCells() {
    engine::Ptr<DiscoBallItem> keep(this);
    Cell* cell = FiringCell();
    // Made transparent rather than removed, because DoDie still reads the sprite's position.
    sprite->setOpacity(0);
    SoundManager::playEffectSound(kFireSound);
    burstPosition = cell ? cell->GetFrozenPosition() : sprite->getPosition();
    whirlEffect = ParticleLibrary::getInstance().showDiscoWhirl(colour, burstPosition);
    // The tally starts with the ball's own score, and the targets' points are added to it.
    // GetScore is virtual, so a combo starts with its own sum.
    scoreTally = GetScore();
    grid = cell ? cell->grid : nullptr;

    // The answer is remembered so that Die lowers just what was raised here.
    holdsFalls = ShouldBlockFalls();
    FallManager& falls = FallManager::getInstance();
    if (holdsFalls) falls.IncreaseWaitingFallBlocker();
    falls.IncreaseMechanicAnimation();  // both lowered by Die()

    for (const auto& ray : rayEffects) RemoveEffect(ray);
    rayEffects.clear();
    // FindTargets reads `grid`, so that must be set first.
    targets = FindTargets();
    ListExt_Shuffle(targets);
    // All targets are claimed before the first ray leaves, not one by one as the rays go.
    for (Cell* target : targets) target->get_CurrentItem()->hitMarker = kClaimedByDiscoBall;

    conex::cnxFlow* flow = conex::cnxFlowManager::createFlow();
    flow->delay(0.1f);
    // The rays stretch the whole sequence. With ten targets the last ray leaves at 0.55 s, the
    // suction shows at 1.1 s and the explosion comes at 1.75 s.
    for (Cell* target : targets) {
        flow->once([keep, target] { keep->LaunchRay(target); })->delay(0.05f);
    }
    flow->delay(0.5f)
        ->once([keep] { ParticleLibrary::getInstance().showDiscoSuction(keep->burstPosition); })
        ->delay(0.65f)
        ->once([keep] {
            for (const auto& ray : keep->rayEffects) RemoveEffect(ray);
            keep->rayEffects.clear();
            keep->exploded = true;
            ParticleLibrary& effects = ParticleLibrary::getInstance();
            effects.explodeDisco(keep->colour, keep->burstPosition);
            effects.showDiscoExplode(keep->burstPosition);
            if (keep->whirlEffect) keep->whirlEffect->setVisible(false);
        })
        ->once([keep] {
            // A copy, so a change to `targets` during the explosion cannot disturb the loop over
            // it.
            const std::vector<Cell*> hit = keep->targets;
            keep->DoDiscoExpldoes(hit);
            SoundManager::playEffectSound(kExplodeSound);
        });
    AddWaitAfterExplosion(*flow);
    // The end is reported right after DoDie, without waiting for the removal that it only
    // schedules.
    flow->once([keep] { keep->DoDie(); })->once([keep] { keep->CallExplodeFinished(); });
}

void DiscoBallItem::AddWaitAfterExplosion(conex::cnxFlow&) {}

void DiscoBallItem::LaunchRay(Cell* cell) {
    engine::Ptr<engine::ParticleSystem> ray = ParticleLibrary::getInstance().cloneDiscoRay();
    if (engine::Node* layer = ParticleLibrary::EffectLayer()) layer->addChild(ray, kRayDrawOrder);
    ray->setPosition(burstPosition);
    // No width at first: MoveRay stretches the ray, and one whose target has gone stays invisible.
    ray->setScaleX(0.f);
    PlayRayParticle(ray.get());
    rayEffects.push_back(ray);
    MoveRay(cell, ray.get());
}

void DiscoBallItem::PlayRayParticle(engine::Node* effect) {
    if (!effect) return;
    effect->setVisible(true);
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(effect)) particles->reset();
}

void DiscoBallItem::MoveRay(Cell* cell, engine::Node* ray) {
    // The item may have left during the staggered launches.
    if (!cell || !ray || !cell->get_HasItem()) return;  // the ray stays unseen at the ball
    const engine::Vec2 from = ray->getPosition();
    const engine::Vec2 to = cell->GetFrozenPosition();
    const engine::Vec2 d = from - to;
    // The ray's middle travels to the midpoint while its width grows to the full distance, so it
    // ends up spanning from ball to target. At a distance of 460 the scale is 460 / 230 = 2.
    auto move = engine::MoveTo::create(kRayMoveSeconds, (from + to) * 0.5f);
    ray->runAction(move);
    ray->setRotation(-std::atan2(d.y, d.x) * kDegreesPerRadian);
    ray->runAction(engine::ScaleTo::create(kRayMoveSeconds, from.distance(to) / kRayPictureLength, ray->getScaleY()));
    // Called at launch, not at landing; the move is passed on so that the receiver can time the
    // landing by its duration.
    OnRayReached(cell, cell->get_CurrentItem(), move.get(), ray);
}

void DiscoBallItem::OnRayReached(Cell* cell, Item* item, engine::FiniteTimeAction* action, engine::Node*) {
    engine::Ptr<DiscoBallItem> keep(this);
    // Taken at launch and held, so the node can still be wobbled and straightened after its item
    // is gone.
    engine::Ptr<engine::Node> itemNode(item ? item->GetDisplayNode() : nullptr);
    const float travel = action ? action->getDuration() : 0.f;
    conex::cnxFlowManager::createFlow()
        ->delay(0.f)
        ->delay(travel)
        ->once([keep, cell, itemNode] {
            engine::Ptr<engine::ParticleSystem> point = ParticleLibrary::getInstance().cloneDiscoCellPoint();
            if (engine::Node* layer = ParticleLibrary::EffectLayer()) layer->addChild(point, kHitPointDrawOrder);
            point->setPosition(cell->GetFrozenPosition());
            keep->PlayRayParticle(point.get());
            // Kept with the rays, so the explosion clears the hit points along with them.
            keep->rayEffects.push_back(point);
            if (!itemNode) return;
            auto wobble = engine::Repeat::create(
                engine::Sequence::create(engine::RotateTo::create(0.05f, 7.f), engine::RotateTo::create(0.1f, -7.f),
                                         engine::RotateTo::create(0.05f, 0.f)),
                kWobbleRepeats);
            wobble->setTag(kWobbleTag);
            itemNode->runAction(wobble);
        })
        ->waitWhile([keep] { return !keep->exploded; })
        ->once([itemNode] {
            if (!itemNode) return;
            itemNode->stopAllActionsByTag(kWobbleTag);  // a survivor stops wobbling too
            itemNode->setRotation(0.f);
        });
}

void DiscoBallItem::DoDiscoExpldoes(const std::vector<Cell*>& cells) {
    for (Cell* cell : cells) {
        // Held across the hit, which may remove the item, because the claim is checked afterwards.
        engine::Ptr<Item> target(cell->get_HasItem() ? cell->get_CurrentItem() : nullptr);
        // The call gets the running sum and answers what this cell adds to it.
        scoreTally += ExplodeCellAndScore(cell, LeftoverRule::None, scoreTally);
        // An item that took the hit and stayed is no longer claimed.
        if (target && !target->get_Removed() && target->hitMarker == kClaimedByDiscoBall) target->hitMarker = 0;
    }
}

void DiscoBallItem::DoDie() {
    targets.clear();
    ScoreManager::RaiseScore(scoreTally, sprite->getPosition(), MatchType::None);
    Die();
}

void DiscoBallItem::Die() {
    engine::Ptr<DiscoBallItem> keep(this);
    conex::cnxFlowManager::createFlow()
        ->delay(0.4f)
        ->once([keep] {
            FallManager& falls = FallManager::getInstance();
            // The blocker is lowered only if this firing raised it. The mechanic animation was
            // raised unconditionally, so it is lowered the same way.
            if (keep->holdsFalls) falls.DecreaseWaitingFallBlocker();
            keep->holdsFalls = false;
            falls.DecreaseMechanicAnimation();
        })
        ->delay(2.6f)
        ->once([keep] { keep->RemoveSelf(); });
}
