/*
 * Decides what an item group produces. The constructor turns the group's metadata into parallel
 * lists of ids, descriptions and weights, and draws pick an index from the running totals of those
 * weights. GetItemDescription is the path that obeys the limits: it asks CanFall about conditions
 * and the turn's allowance, draws an entry and counts it. The other random getters draw without
 * asking CanFall and without counting.
 */
#include "game/level/ItemGroup.h"

#include <algorithm>
#include <climits>

#include "game/board/Ext.h"
#include "game/board/ListExt.h"
#include "game/board/Mathf.h"
#include "game/level/CountOfCondition.h"

namespace {

constexpr TiledEditorId kFirstDuckId = 41;
constexpr TiledEditorId kLastDuckId = 45;
constexpr TiledEditorId kFirstColoredBalloonId = 104;
constexpr TiledEditorId kLastColoredBalloonId = 109;

bool InRange(TiledEditorId id, TiledEditorId first, TiledEditorId last) { return id >= first && id <= last; }

// Each entry is equally likely, and 0 stands for no id when the list is empty.
TiledEditorId UniformEntry(const std::vector<TiledEditorId>& list) {
    if (list.empty()) return 0;
    if (list.size() == 1) return list.front();
    return list[static_cast<std::size_t>(Mathf::Random::Range(0, static_cast<int>(list.size())))];
}

// A name other than "b" or "d", even an empty one, counts as a rocket.
ItemType BarrelPowerUp(const std::string& name) {
    if (name == "b") return ItemType::Bomb;
    if (name == "d") return ItemType::DiscoBall;
    return ItemType::Rocket;
}

}  // namespace

ItemGroup::ItemGroup(const GroupMetaData& data, GroupId id)
    : ratio_(data.ratio),
      useForDrop_(data.useForDrop == 1),
      dropPositions_(data.dropPosList),
      dropInterval_(data.dropInterval),
      // A negative limit would stop the group for good; read it as unlimited.
      generatePerTurn_(std::max(0, data.generatePerTurn)),
      id_(id) {
    ParseBarrelWeights(data.barrelWeights);
    for (const TiledObjectMetaData& item : data.items) {
        editorIds_.push_back(item.id);
        ItemDescription description = ItemDescription::FromEditorId(item.id);
        description.properties = ItemProperties::Parse(item.properties);
        descriptions_.push_back(std::move(description));
        // Zero means "unset" in the editor; a negative ratio would make the
        // running totals fall, so it counts as unset too.
        weights_.push_back(item.ratio > 0 ? item.ratio : 1);
        // An id listed twice in the group is added twice here, which doubles its chance in the
        // uniform draw.
        if (InRange(item.id, kFirstDuckId, kLastDuckId)) duckEditorIds_.push_back(item.id);
        if (InRange(item.id, kFirstColoredBalloonId, kLastColoredBalloonId)) {
            coloredBalloonEditorIds_.push_back(item.id);
        }
    }
    RebuildCumulativeWeights();
    for (const MapFieldEntry& entry : data.conditions) {
        // A key that names no counted kind gives no condition and so does not restrict the group.
        // A known key with a malformed value does give one, and as it never holds, the group stays
        // silent.
        if (std::unique_ptr<GroupCondition> condition = CreateCondition(entry)) {
            conditions_.push_back(std::move(condition));
        }
    }
}

void ItemGroup::ParseBarrelWeights(const std::string& text) {
    if (text.empty()) {
        barrelItemTypes_.assign(3, ItemType::Rocket);
        // These are already running totals, each one step apart, so the conversion below is not
        // needed for them.
        barrelWeights_ = {1, 2, 3};
        return;
    }
    for (const std::string& piece : Ext_strsplit(text, ',')) {
        const std::size_t colon = piece.find(':');
        const std::string name = piece.substr(0, colon);
        // "b:2,d:1" gives a bomb with weight 2 and a disco ball with weight 1, which become the
        // totals 2 and 3. A piece without a colon is taken whole as the name and gets weight 0.
        const int weight = colon == std::string::npos ? 0 : Ext_stoi(std::string_view(piece).substr(colon + 1), 0);
        barrelItemTypes_.push_back(BarrelPowerUp(name));
        barrelWeights_.push_back(weight);
    }
    ConvertToWeightedArray(barrelWeights_);
}

void ItemGroup::RebuildCumulativeWeights() {
    // Weights 1, 3, 2 become the totals 1, 4, 6. The plain weights are kept because totals cannot
    // simply lose an entry when a type is stopped.
    cumulativeWeights_ = weights_;
    ConvertToWeightedArray(cumulativeWeights_);
}

int ItemGroup::DrawItemIndex() const {
    if (descriptions_.empty()) return -1;
    return GetRandomWeightedIndex(cumulativeWeights_);
}

bool ItemGroup::CanFall() {
    if (descriptions_.empty()) return false;
    const int turn = level_ != nullptr ? level_->get_TurnNumber() : 0;
    // The allowance is renewed when the group is first asked in a new turn: a limit of 2 permits
    // two items in turn 7 and two more in turn 8. Without a level the turn reads 0 throughout, so
    // it is not renewed from turn to turn.
    if (turn != lastTurn_) {
        lastTurn_ = turn;
        generatedThisTurn_ = 0;
    }
    for (const std::unique_ptr<GroupCondition>& condition : conditions_) {
        if (!condition->IsMet(level_)) return false;
    }
    return generatePerTurn_ == 0 || generatedThisTurn_ < generatePerTurn_;
}

ItemDescription ItemGroup::GetItemDescription() {
    if (!CanFall()) return Constants::NullItemDescription;
    const ItemDescription& drawn = GetRandomItemDescription();
    if (!drawn.valid) return Constants::NullItemDescription;
    TiledEditorId editorId = 0;
    // For these two kinds the weighted draw settles only the kind and the properties. The id is
    // drawn again among all the group's ids of that kind, ignoring weights, and may differ from
    // the drawn entry's own. Other kinds keep id 0.
    if (drawn.type == ItemType::Duck) {
        editorId = GetRandomDuckEditorId();
    } else if (drawn.type == ItemType::ColoredBalloon) {
        editorId = GetRandomColoredBalloonEditorId();
    }
    // Counted only after a valid draw, so a refused request does not use up the turn's allowance.
    ++generatedThisTurn_;
    ItemDescription description(drawn.type, editorId, id_);
    description.properties = drawn.properties;
    return description;
}

const ItemDescription& ItemGroup::GetRandomItemDescription() const {
    const int index = DrawItemIndex();
    // Also catches the -1 that DrawItemIndex gives for an empty group.
    if (index < 0 || index >= static_cast<int>(descriptions_.size())) return Constants::NullItemDescription;
    return descriptions_[static_cast<std::size_t>(index)];
}

TiledEditorId ItemGroup::GetRandomTiledId() const {
    const int index = DrawItemIndex();
    if (index < 0 || index >= static_cast<int>(editorIds_.size())) return 0;
    return editorIds_[static_cast<std::size_t>(index)];
}

ItemType ItemGroup::GetRandomItemType() const {
    const int index = DrawItemIndex();
    if (index < 0 || index >= static_cast<int>(descriptions_.size())) return ItemType::None;
    return descriptions_[static_cast<std::size_t>(index)].type;
}

TiledEditorId ItemGroup::GetRandomDuckEditorId() const { return UniformEntry(duckEditorIds_); }

TiledEditorId ItemGroup::GetRandomColoredBalloonEditorId() const { return UniformEntry(coloredBalloonEditorIds_); }

ItemType ItemGroup::GetRandomBarrelItemType() const {
    // All-zero weights leave nothing to draw: a barrel still has to become
    // something, and a rocket is what an unset list gives.
    if (barrelWeights_.empty() || barrelWeights_.back() <= 0) return ItemType::Rocket;
    const int index = GetRandomWeightedIndex(barrelWeights_);
    if (index < 0 || index >= static_cast<int>(barrelItemTypes_.size())) return ItemType::None;
    return barrelItemTypes_[static_cast<std::size_t>(index)];
}

void ItemGroup::StopItemGeneration(ItemType type) {
    // A type stopped before has no entries left, so a repeated call ends here.
    if (!stoppedTypes_.insert(type).second) return;
    // Walking backwards keeps the indices still to be visited valid after an erase. The three
    // lists must lose the same index together, or a draw would pair an item with another's weight
    // or id. Once the last entry is gone, CanFall refuses for good.
    for (std::size_t i = descriptions_.size(); i-- > 0;) {
        if (descriptions_[i].type != type) continue;
        descriptions_.erase(descriptions_.begin() + static_cast<std::ptrdiff_t>(i));
        weights_.erase(weights_.begin() + static_cast<std::ptrdiff_t>(i));
        editorIds_.erase(editorIds_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    RebuildCumulativeWeights();
}

bool ItemGroup::IsIntervalCompleted(int explosionCount) {
    // The count must pass the interval, not just reach it: with an interval of 5 and a last count
    // of 10, 15 is refused, while 16 is accepted and becomes the new start. Widening first keeps
    // the subtraction from overflowing.
    if (static_cast<long long>(explosionCount) - lastIntervalCount_ <= dropInterval_) return false;
    lastIntervalCount_ = explosionCount;
    return true;
}

bool ItemGroup::DropsInColumn(int column) const {
    // An empty position list means no restriction, so the group drops in any column.
    return dropPositions_.empty() ||
           std::find(dropPositions_.begin(), dropPositions_.end(), column) != dropPositions_.end();
}

// Only the value handed out is limited: a stored 150 reads as 100 and -5 as 0.
int ItemGroup::get_FillRatio() const { return std::clamp(ratio_, 0, 100); }

std::unique_ptr<GroupCondition> ItemGroup::CreateCondition(const MapFieldEntry& entry) {
    const std::optional<ItemType> type = CountOfCondition::KindForKey(entry.key);
    if (!type) return nullptr;
    return std::make_unique<CountOfCondition>(*type, entry.value);
}
