#pragma once
// The level's item groups keyed by GroupId, iterated in id order. Built from
// the level record: groups whose name is not "group1".."group11" have no id
// and are left out, and a later group with an id already taken replaces the
// earlier one (the level checker reports both). Also decides which groups a
// refill cell asks, and in which order.
#include <map>
#include <vector>

#include "game/level/ItemGroup.h"
#include "game/level/LevelMetaData.h"

class ItemGroupMap {
public:
    ItemGroupMap() = default;
    explicit ItemGroupMap(const LevelMetaData& level);

    ItemGroup* Find(GroupId id);
    const ItemGroup* Find(GroupId id) const;
    bool IsEmpty() const { return groups_.empty(); }
    std::vector<GroupId> GetIds() const;

    // Sets the level of every drop group and answers whether any of them
    // drops on an interval.
    bool AttachDropGroups(const ILevelCounters* level);
    bool get_HasIntervalGroups() const { return hasIntervalGroups_; }

    // The first listed group that exists, drops on an interval and is due
    // now; 0 when none (or when the level has no interval groups).
    GroupId GetIntervalCompletedGroups(const std::vector<GroupId>& ids, int explosionCount);

    // The groups a refill cell asks for its next item, in order, taking the
    // first item one gives: a due interval group alone (its failure leaves
    // the cell empty this frame), else the fill groups from a weighted start,
    // wrapping around. Nothing when the cell has no fill groups.
    std::vector<GroupId> ChooseRefillGroups(const std::vector<GroupId>& fillGroupIds,
                                            const std::vector<int>& fillWeights,
                                            const std::vector<GroupId>& intervalGroupIds, int explosionCount);

    void StopGenerationForItemType(ItemType type);

private:
    std::map<GroupId, ItemGroup> groups_;
    bool hasIntervalGroups_ = false;
};
