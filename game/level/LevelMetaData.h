#pragma once
// A plain copy of one level file with the defaults filled in. It interprets
// nothing: the level builder turns it into the board, the item groups and
// the level state, and keeps it for the whole level. The small records below
// exist only as parts of it, so they live here with it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/board/GroupId.h"
#include "game/board/ItemProperties.h"
#include "game/board/TiledEditorId.h"

// One "_key"/"_value" pair of "_Properties" or "_Conditions"; the same pair
// ItemProperties::Parse reads.
using MapFieldEntry = ItemPropertyEntry;

struct GoalMetaData {
    std::string name;
    int32_t count = 0;
};

struct TiledObjectMetaData {
    TiledEditorId id = TiledEditorIds::NoCell;
    int32_t ratio = 0;
    std::vector<MapFieldEntry> properties;
};

struct CellMetaData {
    TiledObjectMetaData tiledObject;
    int32_t bubbleCount = 0;
};

struct GroupMetaData {
    std::string name;
    int32_t ratio = 0;
    bool conditionAndIsUsed = false;
    int32_t generatePerTurn = 0;
    std::vector<TiledObjectMetaData> items;
    std::vector<MapFieldEntry> conditions;
    int32_t dropInterval = 0;
    std::vector<int32_t> dropPosList;
    int32_t useForDrop = 0;
    std::string barrelWeights;
};

struct LevelMetaData {
    std::string name = "Unnamed Level";
    int32_t width = 0;
    int32_t height = 0;  // file rows, including the rows of predefined fills
    int32_t moveCount = 0;
    std::vector<GoalMetaData> goals;  // at most 3
    std::vector<CellMetaData> cells;  // row by row from the top file row
    std::vector<GroupMetaData> groups;
    std::vector<int32_t> stars;
    int32_t tutorialLevel = 0;
    std::vector<int32_t> tutorialHighlights;
    std::string tutorialText;
    std::vector<int32_t> potionColorData;
    // Potion colours come from the groups' cubes when the file has no list,
    // which an empty list does not mean.
    bool hasPotionColorData = false;

    // Entry of the cell in column x and board row y (row 0 at the bottom),
    // counting every file row; nullptr outside the list.
    const CellMetaData* CellAt(int x, int fileRowFromBottom) const;
};

// The builder's working pair for one cell.
struct CellData {
    TiledEditorId editorId = TiledEditorIds::NoCell;
    GroupId groupId = NoGroupId;  // set only when the editor id is a group marker
};
