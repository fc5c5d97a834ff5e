#include "game/board/MatchGroup.h"

#include <cstdio>

#include "game/board/Cell.h"
#include "game/board/Item.h"

namespace {

// One pool per thread (groups never cross threads). It outlives ordinary use
// but not the thread: a handle released after the pool must not push into a
// dead vector.
struct Pool {
    Pool() { spares.reserve(MatchGroup::MaxPooled); }
    ~Pool() { destroyed = true; }
    std::vector<std::unique_ptr<MatchGroup>> spares;
    static inline thread_local bool destroyed = false;
};

Pool& thePool() {
    thread_local Pool pool;
    return pool;
}

// The power-up a group of this many cubes leaves; the caller only reads it
// from five cells on, so four answers a rocket that is never made.
ItemType SpecialItemTypeFor(int32_t size) {
    if (size >= 9) return ItemType::DiscoBall;
    if (size >= 7) return ItemType::Bomb;
    if (size >= 4) return ItemType::Rocket;
    return ItemType::None;
}

// First rule that applies wins: a disco ball outranks bombs, bombs outrank
// rockets, so three or more power-ups still make exactly one combo.
ItemType ComboTypeFor(int discos, int bombs, int rockets) {
    if (discos >= 2) return ItemType::DoubleDiscoBall;
    if (discos == 1 && bombs >= 1) return ItemType::DiscoBallAndBomb;
    if (discos == 1 && rockets >= 1) return ItemType::DiscoBallAndRocket;
    if (discos == 0 && bombs >= 2) return ItemType::DoubleBomb;
    if (discos == 0 && bombs == 1 && rockets >= 1) return ItemType::RocketAndBomb;
    if (discos == 0 && bombs == 0 && rockets >= 2) return ItemType::DoubleRocket;
    return ItemType::None;
}

}  // namespace

void MatchGroupReturn::operator()(MatchGroup* group) const { MatchGroup::giveBack(group); }

MatchGroup::MatchGroup() { cells.reserve(MaxCells); }

std::vector<std::unique_ptr<MatchGroup>>& MatchGroup::pool() { return thePool().spares; }

const std::vector<std::unique_ptr<MatchGroup>>& MatchGroup::PooledItems() { return pool(); }

void MatchGroup::ClearPool() { pool().clear(); }

MatchGroupPtr MatchGroup::Get(Cell* cell) {
    auto& spares = pool();
    MatchGroupPtr group;
    if (spares.empty()) {
        group.reset(new MatchGroup());
    } else {
        group.reset(spares.back().release());
        spares.pop_back();
    }
    group->Init(cell);
    return group;
}

void MatchGroup::Put(MatchGroupPtr group) { group.reset(); }

void MatchGroup::giveBack(MatchGroup* group) {
    std::unique_ptr<MatchGroup> owned(group);
    if (owned == nullptr || Pool::destroyed) return;
    auto& spares = pool();
    if (static_cast<int>(spares.size()) >= MaxPooled) return;
    owned->Clear();
    spares.push_back(std::move(owned));
}

void MatchGroup::Init(Cell* cell) {
    cells.clear();
    ClickedCell = cell;
    MatchType = cell != nullptr && cell->get_HasItem() ? cell->get_CurrentItem()->GetMatchType() : ::MatchType::None;
    Size = 0;
    createsSpecialItem = false;
    CanExplode = false;
    score = 0;
    isCombo = false;
    comboType = ItemType::None;
    specialItemType = ItemType::None;
    containsMovingItem = false;
}

void MatchGroup::Clear() { Init(nullptr); }

// Starts from zero so that a second call gives the same summary instead of
// doubling the score.
void MatchGroup::Summarize() {
    score = 0;
    containsMovingItem = false;
    specialItemType = ItemType::None;
    comboType = ItemType::None;
    int discos = 0;
    int rockets = 0;
    int bombs = 0;
    for (Cell* cell : cells) {
        if (!cell->get_HasItem()) continue;
        Item* item = cell->get_CurrentItem();
        if (item->falling || item->entering) containsMovingItem = true;
        score += item->GetScore();
        switch (item->GetItemType()) {
            case ItemType::DiscoBall: ++discos; break;
            case ItemType::Rocket: ++rockets; break;
            case ItemType::Bomb: ++bombs; break;
            default: break;  // combo items (3..8) do not count
        }
    }
    Size = static_cast<int32_t>(cells.size());
    createsSpecialItem = Size >= 5;
    CanExplode = Size >= 2;
    specialItemType = SpecialItemTypeFor(Size);
    isCombo = discos + rockets + bombs > 1;
    comboType = ComboTypeFor(discos, bombs, rockets);
}

Item* MatchGroup::GetFirstDiscoBall() const {
    for (Cell* cell : cells) {
        Item* item = cell->get_CurrentItem();
        if (item != nullptr && item->GetItemType() == ItemType::DiscoBall) return item;
    }
    return nullptr;
}

std::string MatchGroup::ToString() const {
    std::string cell = ClickedCell != nullptr ? ClickedCell->ToString() : "null";
    char text[160];
    std::snprintf(text, sizeof text, "[MatchGroup: ClickedCell=%s, Size=%d, MatchType=%d, CanExplode=%d]", cell.c_str(),
                  Size, static_cast<int>(MatchType), CanExplode ? 1 : 0);
    return text;
}
