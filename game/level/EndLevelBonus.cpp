/*
 * Turns spare moves into rockets and sets them off along two timelines started by the same call.
 * Each trail runs its own action sequence and converts one cell on landing, while a single flow
 * waits, fires the rockets one at a time, waits for falls to settle and finishes. Firing begins
 * after a computed delay, not on a signal from the trails, so both sides look at the board again
 * when they act. Each deferred step tests the shared cancelled flag first.
 */
#include "game/level/EndLevelBonus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "game/board/CanCastShadowComponent.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/board/ListExt.h"
#include "game/level/ILevelScreen.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"

using engine::Vec2;

namespace {

// The trail's tint and blending, as the image catalogue's trail template has them.
constexpr engine::Color3 kTrailTint{255, 242, 0};

// A point of the board node in the board node's parent.
Vec2 InBoardParent(const engine::Node& board, Vec2 boardPoint) {
    const engine::Node* parent = board.getParent();
    // Going through world space takes the board's own position and scale into account.
    const Vec2 world = board.convertToWorldSpace(boardPoint);
    return parent ? parent->convertToNodeSpace(world) : world;
}

// Asked twice for a target: when candidates are gathered and again on landing, since the cell can
// change during the flight.
bool Replaceable(Cell* cell) {
    if (!cell || !cell->get_HasItem()) return false;
    Item* item = cell->get_CurrentItem();
    // A falling item's sprite is not at its cell yet; it is no target.
    return item->CanBeReplacedByPreLevelBooster() && !item->falling;
}

}  // namespace

EndLevelBonus::EndLevelBonus(Level& level_, std::function<void()> onFinished_)
    : level(&level_), onFinished(std::move(onFinished_)) {}

void EndLevelBonus::ServeLevel(Level& level) {
    // The starter holds a plain reference to the level, so it must not be called once that level
    // is gone. Serving another level replaces it.
    ScoreManager::getInstance().bonusStarter = [&level](Vec2 movesLeftPos, std::function<void()> onFinished) {
        return std::shared_ptr<MovesLeftBonus>(Start(level, movesLeftPos, std::move(onFinished)));
    };
}

std::shared_ptr<EndLevelBonus> EndLevelBonus::Start(Level& level, Vec2 movesLeftPos, std::function<void()> onFinished) {
    // Begin uses shared_from_this, which needs a shared pointer that already owns the bonus, so
    // its work cannot be done in the constructor.
    auto bonus = std::make_shared<EndLevelBonus>(level, std::move(onFinished));
    bonus->Begin(movesLeftPos);
    return bonus;
}

void EndLevelBonus::Begin(Vec2 movesLeftPos) {
    // With 25 moves allowed and 22 used, 3 are spare. With none, Finish runs before Start returns,
    // so the callback can run before the caller has the bonus in hand.
    const int spare = level->moveCount - level->movesUsed;
    if (spare < 1 || !get_Grid()) {
        Finish();
        return;
    }
    std::vector<Cell*> candidates = Candidates();
    // Taking the first n of a shuffled list gives each trail a cell of its own. 5 spare moves and
    // 3 candidates launch 3 trails.
    ListExt_Shuffle(candidates);
    const int n = std::min(spare, static_cast<int>(candidates.size()));
    // Trails need the board on screen; without one the moves give nothing.
    trails = BoardNode() ? n : 0;
    if (trails > 0) ParticleLibrary::getInstance().init();  // the trail's sparks; loaded once
    for (int k = 0; k < trails; ++k) LaunchTrail(k, trails, candidates[static_cast<size_t>(k)], movesLeftPos);
    // Started even with no trails, so rockets already on the board are still set off.
    StartFiringFlow(trails);
}

void EndLevelBonus::Cancel() {
    cancelled = true;
    // Dropping the callback also releases whatever it captured. The finished flag is left as it
    // was, so cancelling does not make IsFinished true.
    onFinished = nullptr;
}

std::vector<Cell*> EndLevelBonus::Candidates() const {
    std::vector<Cell*> cells;
    for (Cell* cell : get_Grid()->WalkOnExistings()) {
        if (Replaceable(cell)) cells.push_back(cell);
    }
    return cells;
}

void EndLevelBonus::LaunchTrail(int k, int n, Cell* target, Vec2 movesLeftPos) {
    // Not null here, because Begin launches trails only when the board node exists.
    engine::Node* board = BoardNode();
    // The counter's position is given in the board's parent, so the trail has to be a child of
    // that node for both ends of the flight to fit.
    engine::Node* layer = board->getParent() ? board->getParent() : board;
    const Vec2 to = InBoardParent(*board, target->GetFrozenPosition());
    engine::Ptr<engine::Node> trail = CreateTrail(movesLeftPos, to);
    layer->addChild(trail, kTrailDrawOrder);

    engine::Ptr<engine::ParticleSystem> sparks = ParticleLibrary::getInstance().cloneBonusTrail();
    sparks->setPosition({0.f, trail->getContentSize().height * 0.5f});
    // The sparks stay hidden and stopped while the trail waits for its turn; take-off shows and
    // restarts them.
    sparks->setVisible(false);
    sparks->stop();
    trail->addChild(sparks);

    std::shared_ptr<EndLevelBonus> self = shared_from_this();
    // With 3 trails the counter shows 2, 1 and 0 as they take off. It also ends at 0 when there
    // were more spare moves than targets.
    const int shownMoves = n - 1 - k;
    engine::Ptr<engine::Node> keepTrail = trail;
    engine::Ptr<engine::ParticleSystem> keepSparks = sparks;
    // The speed is fixed, so 400 points take 0.3 seconds. A later trail with a short way can land
    // before an earlier one.
    const float flightSeconds = movesLeftPos.distance(to) * kTrailSecondsPerPoint;
    auto takeOff = engine::CallFunc::create([self, shownMoves, keepTrail, keepSparks] {
        if (self->cancelled) return;
        if (ILevelScreen* screen = self->level->get_Screen()) screen->setMovesLeft(shownMoves);
        keepTrail->setVisible(true);
        keepSparks->setVisible(true);
        keepSparks->reset();
        SoundManager::playEffectSound(kTrailSound);
    });
    auto land = engine::CallFunc::create([self, target] {
        if (!self->cancelled) self->ConvertTarget(target);
    });
    // Trail k waits k * 0.2 seconds, then grows while it flies. Landing is handled before the
    // trail removes itself, and the captured pointer keeps the bonus alive until then.
    trail->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTrailStagger * static_cast<float>(k)),
        engine::Spawn::create(engine::ScaleTo::create(kTrailGrowSeconds, 1.f),
                              engine::Sequence::create(takeOff, engine::MoveTo::create(flightSeconds, to), land,
                                                       engine::RemoveSelf::create()))));
}

engine::Ptr<engine::Node> EndLevelBonus::CreateTrail(Vec2 from, Vec2 to) const {
    engine::Ptr<engine::Sprite> trail = engine::Sprite::create(kTrailPicture);
    trail->setBlendMode(engine::BlendMode::Additive);
    trail->setColor(kTrailTint);
    trail->setPosition(from);
    trail->setVisible(false);
    trail->setAnchorPoint({0.f, 0.5f});
    trail->setScale(kTrailStartScale);
    // Its head (the anchor) leads; the body points back at the counter.
    const Vec2 towards = to - from;
    const float length = towards.length();
    // A target right at the counter has no direction, and dividing by its zero length must be
    // avoided. The clamp stops rounding from pushing the value outside the range acos accepts.
    const float unitX = length > 0.f ? std::clamp(towards.x / length, -1.f, 1.f) : 1.f;
    trail->setRotation(std::acos(unitX) * 180.f / std::numbers::pi_v<float> + 180.f);
    return trail;
}

void EndLevelBonus::ConvertTarget(Cell* cell) {
    LevelBuilder* builder = level->get_Builder();
    // The first rockets may have cleared or refilled the cell meanwhile.
    if (!builder || !Replaceable(cell)) return;
    SoundManager::playEffectSound(kConvertSound);
    const Vec2 at = cell->GetFrozenPosition();
    engine::Ptr<Item> rocket = builder->CreateRandomRocket(at);
    if (!rocket) return;  // the factory has no rocket class
    // Keeps the old item alive across the swap, because it is still removed and asked for its type
    // below.
    engine::Ptr<Item> old(cell->get_CurrentItem());
    cell->set_CurrentItem(rocket.get());
    builder->setCellItemSpritePosition(cell, rocket.get());
    if (engine::Node* sprite = LevelBuilder::getItemSprite(rocket.get())) {
        sprite->setScale(kRocketStartScale);
        sprite->runAction(engine::ScaleTo::create(kRocketGrowSeconds, 1.f));
    }
    CanCastShadowComponent::CastShadowIfPossible(cell);
    old->RemoveSelf();
    level->DecreaseItemCountOnGrid(old->GetItemType());  // replaced, not collected
    ParticleLibrary::getInstance().createSpecialItem(at);
    ++converted;
    // Paid only for a conversion that took place: the early returns above skip it, so a trail
    // whose target is gone earns nothing.
    ScoreManager::RaiseScore(kPointsPerMove, at, MatchType::None);
}

void EndLevelBonus::StartFiringFlow(int n) {
    std::shared_ptr<EndLevelBonus> self = shared_from_this();
    conex::cnxFlow* flow = conex::cnxFlowManager::createFlow();
    // With 3 trails the wait is 0.2 * 3 + 0.5 = 1.1 seconds, which is 0.7 after the last take-off
    // at 0.4. A flight longer than that lands when firing has already begun.
    const float lead = n > 0 ? kTrailStagger * static_cast<float>(n) + kFiringLead : kFiringLead;
    flow->delay(lead)
        ->waitWhile([self, flow] {
            // Each pass sets off at most one rocket and asks to be run again after the gap. The
            // first pass that finds no rocket lets the flow move on.
            if (self->cancelled || !self->FireNextRocket()) return false;
            flow->yieldDelay(kRocketGap);
            return true;
        })
        ->once([self] { self->quietFrames = 0; })
        ->waitWhile([self] {
            if (self->cancelled) return false;
            const FallManager* falls = FallManager::getIfExists();
            // One active frame puts the count back to 0, so the 15 quiet frames must follow each
            // other. Without a fall manager the board counts as quiet.
            self->quietFrames = falls && falls->AreThereActiveAnimations() ? 0 : self->quietFrames + 1;
            return self->quietFrames < kQuietFramesToFinish;
        })
        ->once([self] {
            // A cancelled wait ends by moving on to this step, so the flag is tested once more.
            if (!self->cancelled) self->Finish();
        });
}

bool EndLevelBonus::FireNextRocket() {
    Grid* grid = get_Grid();
    if (!grid) return false;
    // From the top row down, left to right in a row: rockets that fell or
    // appeared meanwhile are found on the next walk.
    for (int y = grid->height - 1; y >= 0; --y) {
        for (int x = 0; x < grid->width; ++x) {
            Cell* cell = grid->GetCell(x, y);
            if (!cell || !cell->get_HasItem()) continue;
            auto* special = dynamic_cast<SpecialItem*>(cell->get_CurrentItem());
            if (!special) continue;
            // Set before the kind is tested, so bombs and disco balls passed on the way to a
            // rocket are marked too.
            special->noCombo = true;
            if (special->GetItemType() != ItemType::Rocket) continue;  // bombs and disco balls stay
            // Its lines may let items fall while the next rockets fly.
            if (auto* rocket = dynamic_cast<HorizontalRocketItem*>(special)) rocket->set_BlocksFalls(false);
            special->StartAutoExplode(0.f);
            return true;
        }
    }
    return false;
}

void EndLevelBonus::Finish() {
    if (finished) return;
    finished = true;
    // The callback may cancel or release the bonus, so it is moved to a local and the members are
    // settled before it runs.
    std::function<void()> done = std::move(onFinished);
    onFinished = nullptr;
    if (done) done();
}

engine::Node* EndLevelBonus::BoardNode() const {
    LevelBuilder* builder = level->get_Builder();
    return builder ? builder->boardNode.get() : nullptr;
}

Grid* EndLevelBonus::get_Grid() const { return level->get_Grid(); }
