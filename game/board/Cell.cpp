/*
 * Runs one square of the board: the item it holds, the bubble over it, reservations for both,
 * refills and neighbour lookup. Cell and item point at each other, and set_CurrentItem keeps the
 * two links in step. An item reservation raises the fall rejection count until it is applied; a
 * bubble reservation only waits for its own apply call. Goals and effects go to the level reached
 * through the grid, and without one those steps are skipped while the cell's own state still
 * changes.
 */
#include "game/board/Cell.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/board/BubbleController.h"
#include "game/board/CanCastShadowComponent.h"
#include "game/board/Ext.h"
#include "game/board/Grid.h"
#include "game/board/IGoalPanel.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Item.h"
#include "game/services/CounterCheck.h"
#include "game/services/LevelSlot.h"
#include "game/services/SoundManager.h"

namespace {

// Where a piece sits around the cell centre. Piece 1 is anchored at its top right corner and moved
// by (-25, -25), so it spreads down and left from a point 25 short of the centre on both axes.
struct PiecePlacement {
    engine::Vec2 anchor;
    engine::Vec2 displacement;
};

// Index 1..9 follows a numeric keypad with rows growing upwards.
constexpr std::array<PiecePlacement, Cell::kPieceCount> kPieceLayout = {{
    {{0.f, 0.f}, {0.f, 0.f}},
    {{1.f, 1.f}, {-25.f, -25.f}},
    {{0.5f, 1.f}, {0.f, -25.f}},
    {{0.f, 1.f}, {25.f, -25.f}},
    {{1.f, 0.5f}, {-25.f, 0.f}},
    {{0.5f, 0.5f}, {0.f, 0.f}},
    {{0.f, 0.5f}, {25.f, 0.f}},
    {{1.f, 0.f}, {-25.f, 25.f}},
    {{0.5f, 0.f}, {0.f, 25.f}},
    {{0.f, 0.f}, {25.f, 25.f}},
}};

// Neighbours are listed in this order, so changing it changes what callers meet first.
constexpr std::array<Direction, 4> kOrthogonalOrder = {Direction::Left, Direction::Up, Direction::Right,
                                                       Direction::Down};
constexpr std::array<Direction, 8> kAllOrder = {Direction::Left,    Direction::UpLeft,  Direction::Up,
                                                Direction::UpRight, Direction::Right,   Direction::DownRight,
                                                Direction::Down,    Direction::DownLeft};

// One frame number shared by every cell of the level: the pop sound plays
// once per frame.
int& LastBubbleSoundFrame() { return LevelSlot<Cell::PerLevel>::Get("Cell bubble sound").lastBubbleSoundFrame; }

}  // namespace

// The sprites exist from the start, so the bubble methods need no null check even when
// initRenderer was never given a board node.
Cell::Cell() : bubbleSprite(engine::Sprite::create()) {
    for (auto& piece : pieces) {
        piece = engine::Sprite::create();
        piece->setVisible(false);
    }
    bubbleSprite->setVisible(false);
}

Cell::~Cell() {
    // An item that outlives the board (held by an animation) must not point here.
    if (CurrentItem && CurrentItem->get_CurrentCell() == this) CurrentItem->ForgetCell();
}

void Cell::initRenderer(engine::Node* boardNode, engine::Vec2 centre) {
    if (!boardNode) return;
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->setAnchorPoint(kPieceLayout[i].anchor);
        pieces[i]->setPosition(centre + kPieceLayout[i].displacement);
        boardNode->addChild(pieces[i], 0);
    }
    bubbleSprite->setPosition(centre);
    // The position set above is also what RemoveBubble reports to the level as the place of the
    // pop.
    boardNode->addChild(bubbleSprite, kBubbleDrawOrder);
}

// A removed item may still be linked here and counts as empty, so test this before using
// CurrentItem.
bool Cell::get_HasItem() const { return CurrentItem && !CurrentItem->get_Removed(); }

// The new link is stored before the old item is told, so a repeated call with the same item
// returns at once. The old item is unlinked only if it still points here; one that has already
// moved on keeps its new cell.
void Cell::set_CurrentItem(Item* item) {
    if (item == CurrentItem.get()) return;
    engine::Ptr<Item> old = CurrentItem;  // alive until the old link is undone
    CurrentItem = item;
    if (old && old->get_CurrentCell() == this) old->set_CurrentCell(nullptr);
    if (item) item->set_CurrentCell(this);
}

bool Cell::CanItemFallFromThisCell() { return !get_HasItem() || CurrentItem->CanFall(); }

// A count, not a flag, so several blockers can overlap. Each call needs one matching
// AcceptsFallInside.
void Cell::RejectsFallInside() { ++fallRejections; }

void Cell::AcceptsFallInside() {
    // An unmatched call is reported and dropped; a negative count would cancel out a later
    // rejection.
    if (fallRejections <= 0) {
        ReportLoweredBelowZero("Cell fall rejections at " + ToString());
        return;
    }
    --fallRejections;
}

// Weights are stored as running totals, in step with the ids: ratios 30 and 50 become 30 and 80.
// Clamping each ratio at 0 keeps the totals from falling.
void Cell::AddFillGroupId(GroupId id, int ratio) {
    const int previous = fillWeights.empty() ? 0 : fillWeights.back();
    fillGroupIds.push_back(id);
    fillWeights.push_back(previous + std::clamp(ratio, 0, 100));
}

void Cell::AddIntervalGroupId(GroupId id) { intervalGroupIds.push_back(id); }

engine::Ptr<Item> Cell::CreateRefillItem() {
    BoardLevel* level = grid ? grid->level : nullptr;
    if (!level || fillGroupIds.empty()) return nullptr;  // interval groups alone never refill
    ItemDescription predefined;
    // An item from the file is final: if the builder is absent or makes nothing, the groups are
    // not tried.
    if (level->TakePredefinedFill(X, predefined)) {
        BoardBuilder* builder = level->get_BoardBuilder();
        return builder ? builder->CreateItem(predefined) : nullptr;
    }
    // A due interval group alone, else the fill groups from a weighted start.
    for (GroupId id : level->ChooseRefillGroups(fillGroupIds, fillWeights, intervalGroupIds)) {
        // The first group that yields an item wins; the others are fallbacks.
        if (engine::Ptr<Item> item = level->GetItemByGroupId(id)) return item;
    }
    return nullptr;
}

// While one reservation is pending, a second is ignored: the first kind stays and the rejection
// count rises just once, to match the single release in ApplyReservedItem.
void Cell::ReserveForItem(ItemType type) {
    if (itemReserved) return;
    RejectsFallInside();
    reservedItemType = type;
    itemReserved = true;
}

// Clears the old item, credits its goal, then builds the reserved kind in the cell. The fall
// rejection is lifted even when nothing could be built, or the cell would stay blocked.
void Cell::ApplyReservedItem() {
    if (!itemReserved) return;
    itemReserved = false;
    BoardLevel* level = grid ? grid->level : nullptr;
    if (get_HasItem()) {
        // Holds the item through RemoveSelf, and the kind is read before the removal.
        engine::Ptr<Item> replaced = CurrentItem;
        const ItemType replacedKind = replaced->GetItemType();
        replaced->RemoveSelf();
        if (level && level->HasGoalOf(replacedKind)) level->DecreaseGoal(replacedKind, false);
    }
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    const bool made = builder && builder->CreateItemAtCell(reservedItemType, this);
    if (!builder) engine::logOnce("Cell::ApplyReservedItem:nobuilder", "Cell::ApplyReservedItem: no level builder");
    reservedItemType = ItemType::None;
    AcceptsFallInside();
    if (!made || !get_HasItem()) return;

    Item* item = CurrentItem.get();
    if (item->CanCastShadow() && cellBelow && cellBelow->get_HasItem() &&
        cellBelow->get_CurrentItem()->CanShadowDrop()) {
        CanCastShadowComponent::CastShadowIfPossible(this);
    }
    if (engine::Node* node = item->GetDisplayNode()) {
        // A pop still running would set the scale at the same time as the new one.
        node->stopAllActionsByTag(kPopActionTag);
        auto pop = engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.85f), engine::ScaleTo::create(0.1f, 1.1f),
                                            engine::ScaleTo::create(0.1f, 0.95f), engine::ScaleTo::create(0.1f, 1.05f),
                                            engine::ScaleTo::create(0.1f, 1.0f));
        pop->setTag(kPopActionTag);
        node->runAction(pop);
    }
}

void Cell::AddBubble(bool reserved) {
    // A reserved bubble is counted here, when it is reserved, and not again when it is applied.
    BubbleController::getInstance().IncreaseAddedBubbleCount();
    bubbleReserved = reserved;
    if (reserved) return;
    hasBubble = true;
    ShowBubble(false);
}

void Cell::ShowBubble(bool animated) {
    if (!hasBubble) return;
    ImageLibrary::CopySprite(bubbleSprite.get(), ImageLibrary::getInstance().bubbleSprite.get());
    bubbleSprite->setVisible(true);
    // Later bubbles draw over earlier ones.
    bubbleSprite->setLocalZOrder(kBubbleDrawOrder + BubbleController::getInstance().get_AddedBubbleCount());
    if (!animated) return;
    bubbleSprite->stopAllActionsByTag(kBubbleActionTag);
    bubbleSprite->setScale(0.9f);
    auto grow =
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f, 1.2f),
                                 engine::ScaleTo::create(0.1f, 1.0f, 1.0f));
    grow->setTag(kBubbleActionTag);
    bubbleSprite->runAction(grow);
}

void Cell::ApplyReservedBubble() {
    if (!bubbleReserved) return;
    bubbleReserved = false;
    hasBubble = true;
    ShowBubble(true);
}

void Cell::RemoveBubble() {
    if (!hasBubble) return;
    bubbleSprite->stopAllActionsByTag(kBubbleActionTag);
    // Cleared before the level is told, so a nested call returns early and the goal falls once per
    // bubble.
    hasBubble = false;
    const int frame = Ext_getCurrentFrame();
    // Lets GetBubbleScoreIfPossible recognise a pop of this same frame.
    bubbleRemovedFrame = frame;
    bubbleSprite->setVisible(false);
    BoardLevel* level = grid ? grid->level : nullptr;
    if (level) level->explodeBubble(bubbleSprite->getPosition());
    // Three bubbles popped in frame 500 play one sound: the first stores 500 and the other two
    // find it equal.
    if (LastBubbleSoundFrame() != frame) {
        LastBubbleSoundFrame() = frame;
        SoundManager::playEffectSound(SoundManager::BubbleX);
    }
    if (!level) return;
    level->DecreaseGoal(ItemType::Bubble, false);
    IGoalPanel* panel = level->get_BoardBuilder() ? level->get_BoardBuilder()->get_GoalPanel() : nullptr;
    // No panel also gives -1, so a non-negative icon proves that panel is not null.
    const int icon = panel ? panel->getGoalIdx(ItemType::Bubble) : -1;
    if (icon >= 0) panel->playGoalFx(icon);
}

// Takes the start value from a fresh PerLevel, so the default is written in one place.
void Cell::ResetSharedFrameGuards() { LastBubbleSoundFrame() = PerLevel{}.lastBubbleSoundFrame; }

void Cell::ShakeBubble() {
    if (!hasBubble) return;
    bubbleSprite->stopAllActionsByTag(kBubbleActionTag);
    // Each step keeps the area.
    auto shake = engine::Sequence::create(
        engine::ScaleTo::create(0.05f, 1.f / 0.9f, 0.9f), engine::ScaleTo::create(0.08f, 1.f / 1.06f, 1.06f),
        engine::ScaleTo::create(0.05f, 1.f / 0.95f, 0.95f), engine::ScaleTo::create(0.04f, 1.f / 1.03f, 1.03f),
        engine::ScaleTo::create(0.05f, 1.f, 1.f));
    // Sharing the tag with the grow animation lets either replace the other. Both end at scale 1,
    // so an interrupted one leaves no distortion.
    shake->setTag(kBubbleActionTag);
    bubbleSprite->runAction(shake);
}

// Hides only the picture: hasBubble stays set, so ShowBubble can bring it back and RemoveBubble
// still works.
void Cell::HideBubble() {
    if (!hasBubble) return;
    bubbleSprite->setVisible(false);
}

// A bubble popped in frame 500 scores only if asked in frame 500; in frame 501 the answer is 0.
int Cell::GetBubbleScoreIfPossible() const { return bubbleRemovedFrame == Ext_getCurrentFrame() ? kBubbleScore : 0; }

// Each list is worked out once and not refreshed here, so call this only after the grid and the
// exists flags are final. Even the empty list of a cell without a grid is kept.
const std::vector<Cell*>& Cell::GetCachedNeigbours(bool withDiagonals) {
    if (withDiagonals) {
        if (!allCached) {
            allNeighbours = CalculateNeigbours(true);
            allCached = true;
        }
        return allNeighbours;
    }
    if (!orthogonalCached) {
        orthogonalNeighbours = CalculateNeigbours(false);
        orthogonalCached = true;
    }
    return orthogonalNeighbours;
}

std::vector<Cell*> Cell::CalculateNeigbours(bool withDiagonals) const {
    std::vector<Cell*> neighbours;
    if (!grid) return neighbours;
    auto consider = [&](Direction direction) {
        Cell* other = grid->GetCellWithDirection(const_cast<Cell*>(this), direction);
        if (other && other->exists) neighbours.push_back(other);
    };
    if (withDiagonals) {
        for (Direction direction : kAllOrder) consider(direction);
    } else {
        for (Direction direction : kOrthogonalOrder) consider(direction);
    }
    return neighbours;
}

// Cells are 100 units apart, so X 3 and Y 2 freeze at (300, 200). Later changes to X or Y no
// longer move the result of GetFrozenPosition.
void Cell::FreezePosition() {
    frozenPosition = {static_cast<float>(X) * 100.f, static_cast<float>(Y) * 100.f};
    frozen = true;
}

engine::Vec2 Cell::GetFrozenPosition() const {
    return frozen ? frozenPosition : engine::Vec2{static_cast<float>(X) * 100.f, static_cast<float>(Y) * 100.f};
}

Direction Cell::GetDirectionTo(const Cell* other) const {
    if (!other || other == this) return Direction::None;
    return StepAsDirection(X - other->X, Y - other->Y);
}

std::string Cell::ToString() const {
    // Two 32-bit numbers of up to 11 characters and 14 of fixed text come to 36, so 48 is enough.
    char text[48];
    std::snprintf(text, sizeof text, "[Cell: X=%d, Y=%d]", X, Y);
    return text;
}
