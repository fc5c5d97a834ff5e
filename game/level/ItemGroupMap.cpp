/*
 * Turns the level's group records into a keyed map and tells a refill cell which groups to try, in
 * order. A refill consults the interval groups first and makes a weighted draw among the fill
 * groups only when none of them is due. AttachDropGroups has to run before that, because the flag
 * it raises gates the interval check; until then refills go straight to the fill groups.
 */
#include "game/level/ItemGroupMap.h"

#include "game/board/ListExt.h"

ItemGroupMap::ItemGroupMap(const LevelMetaData& level) {
    for (const GroupMetaData& data : level.groups) {
        const GroupId id = GroupNameAsGroupId(data.name);
        if (id == NoGroupId) continue;
        // emplace leaves an existing key untouched, so the earlier group has to go first for the
        // later record to win.
        groups_.erase(id);
        groups_.emplace(id, ItemGroup(data, id));
    }
}

ItemGroup* ItemGroupMap::Find(GroupId id) {
    const auto found = groups_.find(id);
    return found != groups_.end() ? &found->second : nullptr;
}

const ItemGroup* ItemGroupMap::Find(GroupId id) const {
    const auto found = groups_.find(id);
    return found != groups_.end() ? &found->second : nullptr;
}

std::vector<GroupId> ItemGroupMap::GetIds() const {
    std::vector<GroupId> ids;
    for (const auto& [id, group] : groups_) ids.push_back(id);
    return ids;
}

bool ItemGroupMap::AttachDropGroups(const ILevelCounters* level) {
    for (auto& [id, group] : groups_) {
        if (!group.get_UseForDrop()) continue;
        group.set_Level(level);
        if (group.get_DropInterval() > 0) hasIntervalGroups_ = true;
    }
    return hasIntervalGroups_;
}

GroupId ItemGroupMap::GetIntervalCompletedGroups(const std::vector<GroupId>& ids, int explosionCount) {
    if (!hasIntervalGroups_) return NoGroupId;
    for (const GroupId id : ids) {
        ItemGroup* group = Find(id);
        // The due check is not const and stands last, so it runs only for groups that have an
        // interval. Returning at the first due group leaves the later ones unasked in this call.
        if (group != nullptr && group->get_DropInterval() > 0 && group->IsIntervalCompleted(explosionCount)) {
            return id;
        }
    }
    return NoGroupId;
}

std::vector<GroupId> ItemGroupMap::ChooseRefillGroups(const std::vector<GroupId>& fillGroupIds,
                                                      const std::vector<int>& fillWeights,
                                                      const std::vector<GroupId>& intervalGroupIds,
                                                      int explosionCount) {
    if (fillGroupIds.empty()) return {};
    const GroupId due = GetIntervalCompletedGroups(intervalGroupIds, explosionCount);
    if (due != NoGroupId) return {due};
    // A zero total (every ratio 0) draws nothing and answers 0: the groups
    // are then asked in order.
    int start = ListExt_GetRandomWeightedIndex(fillWeights);
    if (start < 0 || start >= static_cast<int>(fillGroupIds.size())) start = 0;
    std::vector<GroupId> order;
    order.reserve(fillGroupIds.size());
    for (std::size_t k = 0; k < fillGroupIds.size(); ++k) {
        // With three fill groups and start 2 the order is entries 2, 0, 1: each entry appears
        // once, and the draw decides only who is asked first.
        order.push_back(fillGroupIds[(static_cast<std::size_t>(start) + k) % fillGroupIds.size()]);
    }
    return order;
}

void ItemGroupMap::StopGenerationForItemType(ItemType type) {
    for (auto& [id, group] : groups_) group.StopItemGeneration(type);
}
