#pragma once
// One item group of a level: a weighted list of items that fills group
// markers at build time, refills the top cells of its columns, drops on an
// explosion interval, obeys conditions on the board's content and a per-turn
// limit, and tells barrels which power-up to become.
//
// The parallel lists (descriptions, weights, cumulativeWeights, editorIds)
// always keep one entry per item still produced; stopping a kind removes its
// entries from all four at once. Weights are at least 1, so a group with
// items can always draw one.
#include <memory>
#include <set>
#include <vector>

#include "game/board/GroupId.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"
#include "game/board/TiledEditorId.h"
#include "game/level/GroupCondition.h"
#include "game/level/ILevelCounters.h"
#include "game/level/LevelMetaData.h"

class ItemGroup {
public:
    ItemGroup(const GroupMetaData& data, GroupId id);

    // Whether the group may produce now; starts a new turn's count when the
    // level's turn number moved on.
    bool CanFall();
    // A fresh description to build, or a copy of Constants::NullItemDescription.
    ItemDescription GetItemDescription();
    // One of the descriptions by weight, or the null description.
    const ItemDescription& GetRandomItemDescription() const;
    // 0 for an empty group.
    TiledEditorId GetRandomTiledId() const;
    // ItemType::None for an empty group.
    ItemType GetRandomItemType() const;
    // Uniform; 0 when empty; a list of one draws nothing.
    TiledEditorId GetRandomDuckEditorId() const;
    TiledEditorId GetRandomColoredBalloonEditorId() const;
    // Rocket when every barrel weight is 0 (nothing to draw).
    ItemType GetRandomBarrelItemType() const;

    void StopItemGeneration(ItemType type);
    // True when more than dropInterval explosions happened since the last
    // drop; a late check still drops only one item.
    bool IsIntervalCompleted(int explosionCount);
    // A column the group refills: any when the drop list is empty.
    bool DropsInColumn(int column) const;

    // The condition for a key/value pair; nullptr for a key naming no condition.
    static std::unique_ptr<GroupCondition> CreateCondition(const MapFieldEntry& entry);

    void set_Level(const ILevelCounters* level) { level_ = level; }
    const ILevelCounters* get_Level() const { return level_; }

    GroupId get_Id() const { return id_; }
    int get_Ratio() const { return ratio_; }
    // The ratio as a refill weight among the groups of a cell.
    int get_FillRatio() const;
    bool get_UseForDrop() const { return useForDrop_; }
    int get_DropInterval() const { return dropInterval_; }
    int get_GeneratePerTurn() const { return generatePerTurn_; }
    const std::vector<int>& get_DropPositions() const { return dropPositions_; }
    const std::vector<ItemDescription>& get_Descriptions() const { return descriptions_; }
    const std::vector<int>& get_Weights() const { return weights_; }
    const std::vector<int>& get_CumulativeWeights() const { return cumulativeWeights_; }
    const std::vector<TiledEditorId>& get_EditorIds() const { return editorIds_; }
    const std::vector<TiledEditorId>& get_DuckEditorIds() const { return duckEditorIds_; }
    const std::vector<TiledEditorId>& get_ColoredBalloonEditorIds() const { return coloredBalloonEditorIds_; }
    const std::vector<int>& get_BarrelWeights() const { return barrelWeights_; }
    const std::vector<ItemType>& get_BarrelItemTypes() const { return barrelItemTypes_; }
    const std::vector<std::unique_ptr<GroupCondition>>& get_Conditions() const { return conditions_; }
    bool IsStopped(ItemType type) const { return stoppedTypes_.count(type) != 0; }

private:
    void ParseBarrelWeights(const std::string& text);
    int DrawItemIndex() const;
    void RebuildCumulativeWeights();

    std::vector<std::unique_ptr<GroupCondition>> conditions_;
    std::vector<TiledEditorId> duckEditorIds_;
    std::vector<TiledEditorId> coloredBalloonEditorIds_;
    int ratio_ = 0;
    bool useForDrop_ = false;
    std::vector<int> dropPositions_;
    int dropInterval_ = 0;
    int generatePerTurn_ = 0;
    std::vector<int> cumulativeWeights_;
    std::vector<ItemDescription> descriptions_;
    std::vector<int> weights_;
    const ILevelCounters* level_ = nullptr;
    int lastTurn_ = 0;
    int generatedThisTurn_ = 0;
    int lastIntervalCount_ = 0;
    GroupId id_ = NoGroupId;
    std::vector<TiledEditorId> editorIds_;
    std::vector<int> barrelWeights_;
    std::vector<ItemType> barrelItemTypes_;
    std::set<ItemType> stoppedTypes_;
};
