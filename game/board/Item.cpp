/*
 * Carries an item from creation to its departure from the board, through shared default behaviour
 * that kinds override. OnItemCreated() counts the item into its level, falls and shuffles then
 * move it, and StartExplode(), StartCollect() or StartCollectToItem() ends in RemoveSelf(). A
 * collected item leaves the board at once while a copy of its picture, or its detached model,
 * flies on. Counters raised at the start of a flight are lowered when it lands, so each start
 * needs one matching finish. Callbacks hold references to whatever they still need, because the
 * item may have lost its cell and level by then.
 */
#include "game/board/Item.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItem.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/Ext.h"
#include "game/board/FallAnimation.h"
#include "game/board/FallListener.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/IGoalPanel.h"
#include "game/services/GameServices.h"
#include "game/services/SoundManager.h"

namespace {

constexpr int kFlyingCopyDrawOrder = 10;

// CollectAtOnce, CollectOwnAnimation and unknown values all answer false. In StartCollect() an
// unknown style therefore counts the goal at once.
bool IsFlyingStyle(int style) {
    return style == Item::CollectImageArc || style == Item::CollectModelStraight || style == Item::CollectModelArc ||
           style == Item::CollectModelArcToo;
}

// Width of a node before its own scale: its content, else its first child's box.
float UnscaledWidth(const engine::Node& node) {
    if (node.getContentSize().width > 0.f) return node.getContentSize().width;
    // An empty carrier sprite has no content size of its own, so the model moved into it supplies
    // the width.
    if (!node.getChildren().empty()) return node.getChildren().front()->getBoundingBox().size.width;
    return 0.f;
}

// Scale at which a copy shows at the icon's displayed width; the panel
// reports a width in layout units, which is no scale by itself.
float ScaleForIconWidth(const engine::Node& copy, float iconWidth) {
    const float width = UnscaledWidth(copy);
    // A copy 120 wide going to an icon 60 wide gets scale 0.5. With no measurable width the copy
    // keeps its present scale, which also avoids dividing by zero.
    return width > 0.f ? iconWidth / width : copy.getScaleX();
}

IGoalPanel* PanelOf(BoardLevel* level) {
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    return builder ? builder->get_GoalPanel() : nullptr;
}

// The point is given in the space of the node's parent, as getPosition() is. It goes through world
// space because the node and the target space may sit under different parents; without a parent it
// is taken as a world point already.
engine::Vec2 ToNodeSpace(const engine::Node& node, const engine::Node* space, engine::Vec2 point) {
    const engine::Vec2 world = node.getParent() ? node.getParent()->convertToWorldSpace(point) : point;
    return space ? space->convertToNodeSpace(world) : world;
}

}  // namespace

Item::Item() = default;
Item::~Item() = default;

// ---- the item interface ----

Cell* Item::get_CurrentCell() { return CurrentCell; }

// The new link is stored before either cell is told, so a cell that calls back with the same cell
// stops at the first check. The old cell is cleared only if it still names this item, which spares
// an item that has already taken its place.
void Item::set_CurrentCell(Cell* cell) {
    if (cell == CurrentCell) return;
    engine::Ptr<Item> keep(this);  // the old cell may hold the last reference
    Cell* previous = CurrentCell;
    CurrentCell = cell;
    if (previous && previous->get_CurrentItem() == this) previous->set_CurrentItem(nullptr);
    if (cell) cell->set_CurrentItem(this);
    OnCellChanged();
}

void Item::OnBeforeRemove() {
    CleanUpResources();
    FallManager::getInstance().StartRunning();
    // A repeated removal, or one of an item that was never created, leaves both flags as they are.
    if (alive) {
        alive = false;
        removed = true;
    }
}

// Resets only the per-use state. The alive flag and the level are set later by OnItemCreated(), so
// a pooled item needs both calls.
void Item::AfterPoolInit() {
    removed = false;
    entering = false;
    falling = false;
    lastTryExplodeFrame = 0;
    releasedFrame = 0;
    raisesScore = true;
}

void Item::OnItemCreated(BoardLevel* level_) {
    level = level_;
    if (level) {
        // The item is counted first, so the refill check runs with it included.
        level->IncreaseItemCountOnGrid(GetItemType());
        level->StopRefillIfNeeded(GetItemType());
    }
    alive = true;
}

void Item::OnSubItemCreated() {}
Item* Item::ExtractSubItem() { return nullptr; }
void Item::OnFallEnded() {}
void Item::OnFallUpdated() {}
// A kind that overrides nothing falls, can be tapped and accepts boosters and special items, but
// does not match, shuffle or go to blasters.
bool Item::CanFall() { return true; }
bool Item::CanBeEffectedByDiscoBall() { return true; }
bool Item::IsSpecialItem() { return false; }
bool Item::CanBeCapturedByJelly() { return false; }
bool Item::CanBeCollectedToBlasters() { return false; }
bool Item::CanBeCollectedWithAnimation() { return false; }
bool Item::CanBeInsideBubble() { return true; }
bool Item::CanBeTapped() { return true; }
bool Item::CanBeMatchable() { return false; }
bool Item::CanGenerateScoreOnEachTryExplode() { return false; }
bool Item::CanGenerateScoreWithoutExplode() { return false; }
bool Item::CanGenerateScoreThisTurn() { return true; }
bool Item::CanBeExplodedBySpecialItem() { return true; }
bool Item::CanBeExplodedByBooster() { return true; }
bool Item::CanExplodeDueToExplodeInNeigbour(MatchType) { return false; }
bool Item::BoosterAnvilCanBeUsed() { return true; }
bool Item::BoosterBoxingGloveCanBeUsed() { return true; }
bool Item::BoosterHammerCanBeUsed() { return true; }
MatchType Item::GetMatchType() { return MatchType::None; }
bool Item::CanShuffle() { return false; }

// Two hits in frame 120 give true for the first, which stores 120, and false for the second. An
// override that skips this check can be hit several times in one frame.
bool Item::TryExplode() {
    const int frame = Ext_getCurrentFrame();
    if (lastTryExplodeFrame == frame) return false;
    lastTryExplodeFrame = frame;
    return true;
}

void Item::UpdateView() {}

bool Item::ExplodeByBlasterItem() {
    Cell* cell = get_CurrentCell();
    if (!level || !cell || !cell->grid) return false;
    lastTryExplodeFrame = 0;  // a blaster may hit an item already hit in this frame
    return cell->grid->ExplodeCell(cell, nullptr, ExplodeCause::Blaster);
}

void Item::RemoveAllLayers() {}
bool Item::CanBeReplacedByPreLevelBooster() { return false; }
bool Item::CanBePaint() { return false; }
bool Item::CanCastShadow() { return false; }
bool Item::CanShadowDrop() { return false; }
int Item::GetScore() { return 10; }
Item* Item::GetSubItem() { return nullptr; }
bool Item::CanRaiseScore() { return raisesScore; }

void Item::StartExplode() {
    // Removal may drop the last outside reference, so this one keeps the item valid until the
    // method returns.
    engine::Ptr<Item> keep(this);
    StopOtherAnimations();
    PlayExplodeAudio();
    PlayOnExplodeStartedAnimation();
    RemoveSelf();
}

void Item::RemoveSelf() { OnBeforeRemove(); }

// Flights already under way are not affected, since they carry their own level pointer.
void Item::OnBeforeNewLevel() { level = nullptr; }

// This changes counters as well as answering a style, so call it once per collection and follow it
// with one ArriveAtGoal(). The stat animation is raised even without a level, and ArriveAtGoal()
// lowers it under the same condition.
int Item::GetCollectItem() {
    const ItemType kind = GetItemType();
    if (level) {
        level->PreCheckDecreaseGoal(kind);
        level->DecreaseItemCountOnGrid(kind);
        level->IncreaseFlyingToGoal(kind);
        level->StopRefillIfNeeded(kind);
    }
    FallManager::getInstance().IncreaseStatAnimation();  // lowered on arrival
    return CollectAtOnce;
}

namespace {

// The trace's flights of a collected item to its goal icon.
void FlightEvent(const char* type, ItemType kind, int goal) {
    GameEvents& events = GameServices::current().events();
    if (!events.active()) return;
    events.emit(type, {{"kind", events.kindName(static_cast<int>(kind))}, {"goal", goal}});
}

}  // namespace

void Item::StartCollect() {
    engine::Ptr<Item> keep(this);
    StopOtherAnimations();
    const int style = GetCollectItem();
    const ItemType kind = GetItemType();
    // Kept apart from the member because OnBeforeNewLevel() may clear that while the copy is still
    // flying.
    BoardLevel* flightLevel = level;
    engine::Node* node = GetDisplayNode();
    IGoalPanel* panel = GoalPanel();
    engine::Node* root = LayoutRoot();
    // An index of -1 stands for no node or no panel, and sends the item down the path without a
    // flight.
    const int icon = node && panel ? panel->getGoalIdx(kind) : -1;

    if (style == CollectOwnAnimation) {
        // The kind animates its collection and lowers the counters itself.
    } else if (IsFlyingStyle(style) && icon >= 0 && root) {
        engine::Ptr<engine::Sprite> copy;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && style == CollectImageArc) {
            copy = engine::Sprite::createWithSpriteOf(*sprite);
        } else {
            copy = engine::Sprite::create();
        }
        if (style != CollectImageArc && !node->getChildren().empty()) {
            engine::Ptr<engine::Node> model = node->getChildren().front();
            // The model itself moves to the copy, so the display node loses its first child. The
            // local Ptr keeps the model alive while it has no parent.
            model->removeFromParent(false);
            copy->addChild(model);
        }
        copy->setAnchorPoint(node->getAnchorPoint());
        root->addChild(copy, kFlyingCopyDrawOrder);
        copy->setPosition(ToNodeSpace(*node, root, node->getPosition()));
        const float rootScale = root->getWorldScaleX() != 0.f ? root->getWorldScaleX() : 1.f;
        // The copy has a new parent, so its scale is worked out to look the same on screen: world
        // scale 0.6 under a root at 0.5 gives 1.2. A root scale of zero is replaced by 1 to avoid
        // the division.
        copy->setScale(node->getWorldScaleX() / rootScale);

        const engine::Vec2 iconPos = panel->getGoalIconPos(icon);
        // Measured after the model has been added, because an empty carrier would have no width.
        const float endScale = ScaleForIconWidth(*copy, panel->getGoalIconScale(icon));
        engine::Ptr<engine::FiniteTimeAction> flight;
        if (style == CollectModelStraight) {
            // Each 100 units take 0.07 seconds, so a distance of 500 takes 0.35.
            const float t = copy->getPosition().distance(iconPos) / 100.f * 0.07f;
            const float boxWidth = UnscaledWidth(*copy) * copy->getScaleX();
            // Smaller pictures grow more on the way: a width of 100 at scale 1.2 measures 120 and
            // peaks at 2.0, while 160 peaks at 1.3.
            const float peak = boxWidth <= 150.f ? 2.0f : 1.3f;
            // The scale steps take 0.3, 0.5 and 0.2 of the time, which add up to the whole, so
            // growing and shrinking end together with the move.
            flight = engine::Spawn::create(
                engine::EaseAction::create(engine::Ease::SineOut, engine::MoveTo::create(t, iconPos)),
                engine::Sequence::create(engine::ScaleTo::create(0.3f * t, peak), engine::DelayTime::create(0.5f * t),
                                         engine::ScaleTo::create(0.2f * t, endScale)));
        } else {
            Cell* cell = get_CurrentCell();
            // An item without a cell gets its column and row from its position, at 100 units per
            // cell: x = 340 rounds to column 3.
            const int column = cell ? cell->X : static_cast<int>(std::lround(node->getPositionX() / 100.f));
            const int row = cell ? cell->Y : static_cast<int>(std::lround(node->getPositionY() / 100.f));
            const float t = StandardFlightTime(column, row);
            const engine::Vec2 delta = iconPos - copy->getPosition();
            // Each move covers one axis, and their different easing bends the path. Sideways
            // travel is even, while BackIn first pulls away from the icon and then rushes towards
            // it.
            flight = engine::Spawn::create(
                engine::MoveBy::create(t, {delta.x, 0.f}),
                engine::EaseAction::create(engine::Ease::BackIn, engine::MoveBy::create(t, {0.f, delta.y})),
                engine::EaseAction::create(engine::Ease::QuartIn, engine::ScaleTo::create(t, endScale)));
        }
        engine::Sprite* flying = copy.get();
        FlightEvent("flight_start", kind, icon);
        // The captured keep holds the item until landing, though it has long left the board. The
        // panel is looked up again then, and its effect is skipped if there is none.
        auto sequence =
            engine::Sequence::create(flight, engine::CallFunc::create([keep, flying, icon, kind, flightLevel] {
                                         FlightEvent("flight_land", kind, icon);
                                         flying->removeFromParent();
                                         if (IGoalPanel* arrivalPanel = PanelOf(flightLevel))
                                             arrivalPanel->playGoalFx(icon);
                                         keep->ArriveAtGoal(kind, flightLevel);
                                     }));
        sequence->setTag(kFlightTag);
        copy->runAction(sequence);
    } else {
        // No icon, no picture or no flying style: the goal counts at once so
        // that the counters raised by GetCollectItem() are always lowered.
        if (icon >= 0) panel->playGoalFx(icon);
        ArriveAtGoal(kind, flightLevel);
    }

    // This runs at the start of the flight, not at its end: the item leaves the board now and only
    // the goal step waits for the landing.
    PlayExplodeAudio();
    PlayOnExplodeStartedAnimation();
    RemoveSelf();
}

void Item::PlayExplodeAudio() {}

void Item::PlayWrongMove() {
    engine::Node* node = GetDisplayNode();
    if (!node) return;
    // A second wrong tap restarts the shake from a neutral pose instead of stacking on the first.
    RemoveWrongAnimation();
    SoundManager::playEffectSound(SoundManager::WrongClick);
    // The swings add up to 0.28 seconds, the same as the shrink, pause and regrow below. Both end
    // at the neutral pose.
    auto rotate =
        engine::Sequence::create(engine::RotateTo::create(0.035f, 15.f), engine::RotateTo::create(0.07f, -15.f),
                                 engine::RotateTo::create(0.035f, 0.f), engine::RotateTo::create(0.035f, 15.f),
                                 engine::RotateTo::create(0.07f, -15.f), engine::RotateTo::create(0.035f, 0.f));
    rotate->setTag(kWrongMoveRotateTag);
    auto scale = engine::Sequence::create(engine::ScaleTo::create(0.035f, 0.93f), engine::DelayTime::create(0.21f),
                                          engine::ScaleTo::create(0.035f, 1.f));
    scale->setTag(kWrongMoveScaleTag);
    node->runAction(rotate);
    node->runAction(scale);
}

void Item::ReactToUpperFall() {}
bool Item::CanShowMatchHint() { return false; }
bool Item::CanShowCurrentlyUnderTap() { return false; }
void Item::InformToBeExplodedBySpecialItem(SpecialItem*, Direction) {}
void Item::BringToFront() {}
void Item::SendToBack() {}
void Item::PlayOnExplodeStartedAnimation() {}
void Item::OnCellChanged() {}
engine::Node* Item::GetDisplayNode() { return nullptr; }

// ---- non-virtual operations ----

void Item::CleanUpResources() {
    if (!fallAnimation) return;
    fallAnimation->Cancel();
    fallAnimation.reset();  // unregisters from the fall manager
}

// A shadow node may exist while the kind answers no; the answer of CanCastShadow() decides.
engine::Node* Item::GetShadowCaster() { return CanCastShadow() ? shadow.get() : nullptr; }

void Item::StopOtherAnimations() {
    RemoveWrongAnimation();
    // The fall animation is only cancelled here, so AppendFallAnimation() can use it again.
    // CleanUpResources() is the one that destroys it.
    if (fallAnimation) fallAnimation->Cancel();
}

void Item::RemoveWrongAnimation() {
    engine::Node* node = GetDisplayNode();
    if (!node) return;
    node->stopAllActionsByTag(kWrongMoveRotateTag);
    node->stopAllActionsByTag(kWrongMoveScaleTag);
    // Stopping an action midway leaves the node tilted or shrunk, so the pose is reset by hand.
    // This also overwrites any other rotation or scale the node had.
    node->setRotation(0.f);
    node->setScale(1.f);
}

void Item::AppendFallAnimation(Cell* cell) {
    RemoveWrongAnimation();
    // Created on the first fall; later falls are appended to the same object.
    if (!fallAnimation) fallAnimation = std::make_unique<FallAnimation>(this);
    fallAnimation->AppendFallTo(cell, fallListener.get());
}

void Item::DoShuffleAnimation(Cell* target) {
    if (!target) return;
    // The board changes at once and the picture follows, so game logic sees the target cell before
    // the move is visible. An item without a node stops after this step and raises no counters.
    set_CurrentCell(target);
    engine::Node* node = GetDisplayNode();
    if (!node) return;
    FallManager& falls = FallManager::getInstance();
    falls.IncreaseMechanicAnimation();
    falls.IncreaseWaitingFallBlocker();
    // The last step lowers both counters raised above, 1.3 seconds after the start. Stopping this
    // action early would leave them raised.
    auto move = engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::EaseAction::create(engine::Ease::BackInOut, engine::MoveTo::create(1.0f, target->GetFrozenPosition())),
        engine::CallFunc::create([] {
            FallManager::getInstance().DecreaseMechanicAnimation();
            FallManager::getInstance().DecreaseWaitingFallBlocker();
        }));
    move->setTag(kShuffleTag);
    node->runAction(move);
    // The row is added to the base order, so base 10 in row 4 draws at 14. The change comes 0.2
    // seconds into the move, after the 0.3 second wait.
    const int order = baseDrawOrder + target->Y;
    auto reorder = engine::Sequence::create(engine::DelayTime::create(0.5f),
                                            engine::CallFunc::create([node, order] { node->setLocalZOrder(order); }));
    reorder->setTag(kShuffleTag);
    node->runAction(reorder);
}

void Item::StartCollectToItem(Cell* cell, bool immediately) {
    engine::Ptr<Item> keep(this);
    StopOtherAnimations();
    const MatchType colour = GetMatchType();
    CollectorItemsController& collectors = CollectorItemsController::getInstance();
    CollectorItem* blaster = collectors.get_Blasters().GetActiveItem(colour);
    CollectorItem* wall = collectors.get_Walls().GetActiveItem(colour);
    // An active blaster of the colour goes before a wall.
    CollectorItem* collector = blaster ? blaster : wall;
    if (!collector) {
        StartCollect();
        return;
    }
    engine::Node* node = GetDisplayNode();
    // The node's position is preferred because the item may be drawn away from its cell; the cell
    // serves only items without a node.
    const engine::Vec2 from = node ? node->getPosition() : cell ? cell->GetFrozenPosition() : engine::Vec2{};
    BlasterCollectAnimation_StartAnimation(GetItemType(), from, collector->GetCollectingPosition(), collector, nullptr,
                                           immediately);
}

// Both points must be in the space of the display node's parent. Unlike StartCollect(), this path
// does not itself call GetCollectItem() or ArriveAtGoal(). With a null collector nothing flies,
// but the item is still removed.
void Item::BlasterCollectAnimation_StartAnimation(ItemType kind, engine::Vec2 from, engine::Vec2 to,
                                                  CollectorItem* collector, Cell* cell, bool immediately) {
    (void)kind;
    (void)cell;
    engine::Ptr<Item> keep(this);
    engine::Ptr<CollectorItem> receiver(collector);
    // Must be matched by one OnItemCollectCompleted(), made either at once or on landing. The Ptr
    // in the callback keeps the collector alive until then.
    if (receiver) receiver->StartCollectingItem();
    engine::Node* node = GetDisplayNode();
    engine::Node* root = LayoutRoot();
    if (receiver && (immediately || !node || !root)) {
        // Nothing to fly: the collector counts the cube now, so its
        // in-flight count is always brought back down.
        receiver->OnItemCollectCompleted();
    } else if (receiver) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        engine::Ptr<engine::Sprite> copy =
            sprite ? engine::Sprite::createWithSpriteOf(*sprite) : engine::Sprite::create();
        copy->setAnchorPoint(node->getAnchorPoint());
        root->addChild(copy, kFlyingCopyDrawOrder);
        const engine::Vec2 start = ToNodeSpace(*node, root, from);
        const engine::Vec2 end = ToNodeSpace(*node, root, to);
        copy->setPosition(start);
        const float rootScale = root->getWorldScaleX() != 0.f ? root->getWorldScaleX() : 1.f;
        copy->setScale(node->getWorldScaleX() / rootScale);
        // Each 100 units take 0.12 seconds up to a limit of 0.5: 300 units take 0.36, and 500
        // would take 0.6 but get 0.5. The distance is taken before conversion, so the root's scale
        // does not change the timing.
        const float t = std::min(from.distance(to) / 100.f * 0.12f, 0.5f);
        const engine::Vec2 delta = end - start;
        engine::Sprite* flying = copy.get();
        // The vertical move is even while the sideways one starts slowly, which curves the path.
        // The final 0.7 is the copy's own scale, not a factor of its starting scale.
        auto flight = engine::Sequence::create(
            engine::Spawn::create(
                engine::EaseAction::create(engine::Ease::QuintIn, engine::MoveBy::create(t, {delta.x, 0.f})),
                engine::MoveBy::create(t, {0.f, delta.y}),
                engine::EaseAction::create(engine::Ease::QuintIn, engine::ScaleTo::create(t, 0.7f))),
            engine::CallFunc::create([flying, receiver] {
                flying->removeFromParent();
                receiver->OnItemCollectCompleted();
            }));
        flight->setTag(kFlightTag);
        copy->runAction(flight);
    }
    PlayExplodeAudio();
    PlayOnExplodeStartedAnimation();
    RemoveSelf();
}

float Item::StandardFlightTime(int column, int row) {
    // Cells in low rows or far from column 3.3 take longer. Column 3, row 7 gives 0.4 + 0.015 +
    // 0.03 = 0.445 seconds, and column 0, row 0 gives 0.4 + 0.365 + 0.33 = 1.095.
    return 0.4f + 0.05f * (7.3f - static_cast<float>(row)) + 0.1f * std::fabs(3.3f - static_cast<float>(column));
}

// ---- helpers ----

IGoalPanel* Item::GoalPanel() const { return PanelOf(level); }

engine::Node* Item::LayoutRoot() const {
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    return builder ? builder->get_LayoutRoot() : nullptr;
}

// The goal drops before the flying count does, so the item is still counted as flying while the
// goal is updated. A missing level skips the goal steps, but the stat animation is lowered
// regardless.
void Item::ArriveAtGoal(ItemType kind, BoardLevel* flightLevel) {
    if (flightLevel) flightLevel->DecreaseGoal(kind, true);
    FallManager::getInstance().DecreaseStatAnimation();
    if (flightLevel) flightLevel->DecreaseFlyingToGoal(kind);
    SoundManager::playEffectSound(SoundManager::Goal);
}
