/*
 * Checks a filled level record and writes what it finds into the caller's problem list, leaving
 * the record as it is. Errors are kept for what leaves no usable board, no moves or no goal;
 * everything else is a warning that mostly says how the value is taken instead. A short-lived
 * Checker first gathers the ids of the level's groups and then checks part after part. The shape
 * comes before the cells, because it settles the number of board rows and whether a cell index can
 * be turned into a column and row.
 */
#include "game/level/LevelValidator.h"

#include <array>
#include <set>
#include <string>

#include "game/board/Ext.h"
#include "game/level/CountOfCondition.h"
#include "game/level/GoalName.h"
#include "game/level/GroupCondition.h"
#include "game/level/LevelJsonReader.h"

namespace {

using Path = LevelJsonReader;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Ids that may stand in a cell without naming an item kind, so CheckCells leaves out its "names no
// item kind" warning for them. A group marker passes here even if the level lacks that group,
// which is tested separately.
bool IsSpecialEmptyId(TiledEditorId id) {
    return id == TiledEditorIds::NoCell || id == TiledEditorIds::WallOnly || id == TiledEditorIds::FillLayerMarker ||
           TiledEditorIdAsGroupId(id) != NoGroupId;
}

class Checker {
public:
    Checker(const LevelMetaData& level, LevelProblemList& problems) : level_(level), problems_(problems) {
        // Gathered before any check runs, because the cells are checked before the groups and a
        // marker in a cell has to be compared with the groups that exist. Names that give no group
        // id add nothing.
        for (const GroupMetaData& group : level.groups) {
            const GroupId id = GroupNameAsGroupId(group.name);
            if (id != NoGroupId) groupIds_.insert(id);
        }
    }

    void Run() {
        CheckMoves();
        // A false result does not end the run. The later checks still report their own problems,
        // so a designer sees them in one go.
        const bool shapeOk = CheckShape();
        CheckCells(shapeOk);
        CheckGroups();
        CheckGoals();
        CheckStars();
        CheckPotionColors();
    }

private:
    void CheckMoves() {
        if (level_.moveCount < 1) {
            problems_.Error("_MoveCount",
                            "is " + std::to_string(level_.moveCount) + "; a level needs at least one move");
        }
    }

    // True only when width, height, cell count and board rows all fit. boardRows_ is set once the
    // first three hold and stays 0 on the earlier returns.
    bool CheckShape() {
        bool ok = true;
        if (level_.width < 1 || level_.width > LevelValidator::MaxBoardSize) {
            problems_.Error("_Width", "is " + std::to_string(level_.width) + "; a board has 1 to 9 columns");
            ok = false;
        }
        if (level_.height < 1) {
            problems_.Error("_Height", "is " + std::to_string(level_.height) + "; a board needs at least one row");
            ok = false;
        }
        // Left only after both sizes were tested, so a file with a bad width and a bad height gets
        // two errors. The cell count below would mean nothing with either of them wrong.
        if (!ok) return false;
        // 64-bit because the height has no upper limit at this point: width 9 and height
        // 1000000000 would overflow an int. A 9 x 10 level needs 90 cells.
        const long long needed = static_cast<long long>(level_.width) * level_.height;
        const long long have = static_cast<long long>(level_.cells.size());
        if (have < needed) {
            problems_.Error("_CellList", "has " + std::to_string(have) + " cells; a " + std::to_string(level_.width) +
                                             " x " + std::to_string(level_.height) + " level needs " +
                                             std::to_string(needed));
            return false;
        }
        if (have > needed) {
            problems_.Warning("_CellList", "has " + std::to_string(have) + " cells; the " +
                                               std::to_string(have - needed) + " after the first " +
                                               std::to_string(needed) + " are ignored");
        }
        // The file height also counts the fill rows, so the limit is applied to the rows below the
        // marker: height 20 with the marker in file row 9 leaves 9 board rows and passes.
        const int rows = LevelValidator::BoardRows(level_);
        boardRows_ = rows;
        // Here this can only be 0, the marker in file row 0. The -1 of BoardRows is ruled out by
        // the size and cell count tests above.
        if (rows < 1) {
            problems_.Error(CellIdPath(0, 0),
                            "the fill-layer marker (10) is in the bottom row and leaves no board rows");
            return false;
        }
        if (rows > LevelValidator::MaxBoardSize) {
            problems_.Error("_Height", "the board has " + std::to_string(rows) + " rows; at most 9");
            return false;
        }
        return true;
    }

    // Key path of the "_Id" of the cell in column x, file row counted from the bottom.
    std::string CellIdPath(int x, int fileRowFromBottom) const {
        // In a 9 x 10 level, column 0 of file row 0 gives (10 - 1 - 0) * 9 + 0 = 81, so the path
        // starts with _CellList[81].
        const long long index = (static_cast<long long>(level_.height) - 1 - fileRowFromBottom) * level_.width + x;
        return Path::Element("_CellList", static_cast<std::size_t>(index)) + "._TiledObject._Id";
    }

    void CheckCells(bool shapeOk) {
        // With a good shape the surplus entries, already reported as ignored, are left out. With a
        // bad one there is no such border, so the ids of all entries are checked.
        const std::size_t used = shapeOk ? static_cast<std::size_t>(level_.width) * level_.height : level_.cells.size();
        bool anyCell = false;
        for (std::size_t k = 0; k < used && k < level_.cells.size(); ++k) {
            const TiledEditorId id = level_.cells[k].tiledObject.id;
            const std::string path = Path::Element("_CellList", k) + "._TiledObject._Id";
            // Cells in the fill rows do not count, since they alone make no board. This comes
            // before the id check, so an id outside the table counts as a cell, in line with being
            // read as an existing, empty one.
            if (id != TiledEditorIds::NoCell && shapeOk && IsBoardEntry(k)) anyCell = true;
            if (!CheckEditorId(id, path, "the cell is an existing, empty cell")) continue;
            const GroupId group = TiledEditorIdAsGroupId(id);
            if (group != NoGroupId && groupIds_.count(group) == 0) {
                // The number in a group's name is one below its id, so id 4 is reported as group3.
                problems_.Warning(path, "group marker " + std::to_string(id) + " names group" +
                                            std::to_string(group - 1) +
                                            ", which the level does not have; the cell "
                                            "stays empty");
            }
            // Entries run row by row, so column 0 is where the index divides evenly: 0, 9, 18 at
            // width 9. Testing shapeOk first keeps a width of 0 out of the division.
            const bool columnZero = shapeOk && k % static_cast<std::size_t>(level_.width) == 0;
            if (TiledEditorIdAsItemType(id) == ItemType::None && !IsSpecialEmptyId(id)) {
                problems_.Warning(path, "editor id " + std::to_string(id) + " names no item kind; the cell is empty");
            } else if (id == TiledEditorIds::FillLayerMarker && !columnZero) {
                problems_.Warning(path, "the fill-layer marker (10) only counts in column 0; the cell is empty");
            }
        }
        // Without a good shape anyCell is never set, and CheckShape has already reported the real
        // cause.
        if (shapeOk && !anyCell) problems_.Error("_CellList", "every cell is a hole (editor id 0); there is no board");
    }

    // Entry k lies in the board rather than in the predefined fills above it.
    bool IsBoardEntry(std::size_t k) const {
        const long long fileRowFromBottom = static_cast<long long>(level_.height) - 1 -
                                            static_cast<long long>(k / static_cast<std::size_t>(level_.width));
        return fileRowFromBottom < boardRows_;
    }

    // False for an id outside the table: like an id that names no kind, it
    // is read as nothing (an existing, empty cell), so one typo does not
    // refuse the level.
    bool CheckEditorId(TiledEditorId id, const std::string& path, const char* becomes) {
        if (id >= 0 && id < TiledEditorIds::Count) return true;
        // The caller supplies the ending, because such an id means an empty cell on the board but
        // a draw without result in a group.
        problems_.Warning(path, "editor id " + std::to_string(id) + " is outside 0..215; " + becomes);
        return false;
    }

    void CheckGroups() {
        std::set<GroupId> seen;
        for (std::size_t g = 0; g < level_.groups.size(); ++g) {
            const GroupMetaData& group = level_.groups[g];
            const std::string path = Path::Element("_GroupList", g);
            const GroupId id = GroupNameAsGroupId(group.name);
            // An ignored group gets this one warning and none about its contents.
            if (id == NoGroupId) {
                problems_.Warning(Path::Member(path, "_Name"),
                                  Quoted(group.name) + " is not group1..group11; the group is ignored");
                continue;
            }
            // insert reports false when the id was there already. The repeated group is still
            // checked in full, since it is the one that takes effect.
            if (!seen.insert(id).second) {
                problems_.Warning(Path::Member(path, "_Name"),
                                  Quoted(group.name) + " is used twice; this group replaces the earlier one");
            }
            CheckGroupNumbers(group, path);
            CheckGroupItems(group, path);
            CheckConditions(group, path);
            CheckDropColumns(group, path);
            CheckBarrelWeights(group, path);
        }
    }

    void CheckGroupNumbers(const GroupMetaData& group, const std::string& path) {
        if (group.ratio < 0 || group.ratio > 100) {
            problems_.Warning(Path::Member(path, "_Ratio"),
                              "is " + std::to_string(group.ratio) + "; refill ratios are clamped to 0..100");
        }
        if (group.generatePerTurn < 0) {
            problems_.Warning(Path::Member(path, "_GeneratePerTurn"),
                              "is " + std::to_string(group.generatePerTurn) + "; read as 0 (unlimited)");
        }
        // Only a group used for drops needs something to refill with; an empty list in any other
        // group passes quietly.
        if (group.useForDrop == 1 && group.items.empty()) {
            problems_.Warning(Path::Member(path, "_Items"), "is empty; the group refills nothing");
        }
    }

    void CheckGroupItems(const GroupMetaData& group, const std::string& path) {
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const TiledObjectMetaData& item = group.items[i];
            const std::string itemPath = Path::Element(Path::Member(path, "_Items"), i);
            const std::string idPath = Path::Member(itemPath, "_Id");
            if (!CheckEditorId(item.id, idPath, "the group produces nothing when it draws it")) continue;
            if (TiledEditorIdAsItemType(item.id) == ItemType::None) {
                problems_.Warning(idPath, "editor id " + std::to_string(item.id) +
                                              " names no item kind; the group produces nothing when it draws it");
            }
            // Zero passes without a warning. An item whose id names no kind still gets this check,
            // one with an id outside the table does not.
            if (item.ratio < 0) {
                problems_.Warning(Path::Member(itemPath, "_Ratio"),
                                  "is " + std::to_string(item.ratio) + "; read as 0 (weight 1)");
            }
        }
    }

    void CheckConditions(const GroupMetaData& group, const std::string& path) {
        for (std::size_t c = 0; c < group.conditions.size(); ++c) {
            const MapFieldEntry& entry = group.conditions[c];
            const std::string entryPath = Path::Element(Path::Member(path, "_Conditions"), c);
            // The value is looked at only for a known key, so an ignored condition gives one
            // warning, not two.
            if (!CountOfCondition::KindForKey(entry.key)) {
                problems_.Warning(Path::Member(entryPath, "_key"),
                                  Quoted(entry.key) + " names no condition; it is ignored");
                continue;
            }
            std::string op;
            int number = 0;
            // Only the verdict matters here; op and number are needed just to make the call.
            if (!GroupCondition::ParseValue(entry.value, op, number)) {
                problems_.Warning(Path::Member(entryPath, "_value"),
                                  Quoted(entry.value) +
                                      " is not an operator (<, >, =, <=, >=, !=) and a number; "
                                      "the condition never holds and the group never produces");
            }
        }
    }

    void CheckDropColumns(const GroupMetaData& group, const std::string& path) {
        for (std::size_t p = 0; p < group.dropPosList.size(); ++p) {
            const int column = group.dropPosList[p];
            // At width 9 the columns 0 to 8 pass. The index in the path is the position in the
            // record's list.
            if (column >= 0 && column < level_.width) continue;
            problems_.Warning(Path::Element(Path::Member(path, "_DropPosList"), p),
                              "column " + std::to_string(column) + " is not on the board (0.." +
                                  std::to_string(level_.width - 1) + ")");
        }
    }

    void CheckBarrelWeights(const GroupMetaData& group, const std::string& path) {
        if (group.barrelWeights.empty()) return;
        const std::string weightsPath = Path::Member(path, "_BarrelWeights");
        // For "a:3,b,c:0" the first piece adds 3, "b" gets a warning for its missing colon, and
        // "c:0" adds 0 without one. The total is 3, so the warning at the end stays away. The wide
        // type keeps a sum of several large weights from overflowing.
        long long total = 0;
        for (const std::string& piece : Ext_strsplit(group.barrelWeights, ',')) {
            const std::size_t colon = piece.find(':');
            if (colon == std::string::npos) {
                problems_.Warning(weightsPath, Quoted(piece) + " has no \":weight\"; its weight is 0");
                continue;
            }
            // Whatever follows the first colon is taken as the weight; the name before it is not
            // checked here.
            const int weight = Ext_stoi(std::string_view(piece).substr(colon + 1), -1);
            if (weight < 0) {
                problems_.Warning(weightsPath, Quoted(piece) + " has no weight of 0 or more; its weight is 0");
                continue;
            }
            total += weight;
        }
        // Pieces that were warned about add nothing, so a text made only of bad pieces ends here
        // too, after its single warnings.
        if (total == 0) problems_.Warning(weightsPath, "every weight is 0; barrels become rockets");
    }

    void CheckGoals() {
        bool anyKnown = false;
        for (std::size_t i = 0; i < level_.goals.size(); ++i) {
            const GoalMetaData& goal = level_.goals[i];
            const std::string path = Path::Element("_GoalList", i);
            const ItemType type = GoalName::AsItemType(goal.name);
            // A dropped goal does not set anyKnown. A list with nothing but unknown names
            // therefore ends in the error below, just as an empty list does.
            if (type == ItemType::None) {
                problems_.Warning(
                    Path::Member(path, "_Name"),
                    (goal.name.empty() ? std::string("no name") : Quoted(goal.name) + " names no goal kind") +
                        "; the goal is dropped");
                continue;
            }
            anyKnown = true;
            // Such a goal still counts as known, so this stays a warning and does not make the
            // level unbuildable.
            if (goal.count < 1) {
                problems_.Warning(Path::Member(path, "_Count"),
                                  "is " + std::to_string(goal.count) + "; the goal is met before the first move");
            }
            // Only cubes of a solid colour are looked for in the level. For other goal kinds
            // nothing is said about where they come from.
            if (IsSolidColorItemType(type) && !LevelHasKind(type)) {
                problems_.Warning(Path::Member(path, "_Name"),
                                  Quoted(goal.name) + ": no cell or group of the level makes that cube");
            }
        }
        if (!anyKnown) problems_.Error("_GoalList", "no goal names a known kind; the level would be won at once");
    }

    // Stops at the first match, looking through the cells, fill rows included, and then through
    // the items the groups can produce.
    bool LevelHasKind(ItemType type) const {
        for (const CellMetaData& cell : level_.cells) {
            if (TiledEditorIdAsItemType(cell.tiledObject.id) == type) return true;
        }
        for (const GroupMetaData& group : level_.groups) {
            for (const TiledObjectMetaData& item : group.items) {
                if (TiledEditorIdAsItemType(item.id) == type) return true;
            }
        }
        return false;
    }

    void CheckStars() {
        const std::vector<int32_t>& stars = level_.stars;
        if (stars.size() != 3) {
            problems_.Warning("_Stars", "has " + std::to_string(stars.size()) + " thresholds; three are expected");
        }
        // Runs whatever the count is, and compares each threshold only with the one before it. For
        // 100, 100, 0 the second is reported as not above 100, and the third twice: below 1 and
        // not above 100.
        for (std::size_t i = 0; i < stars.size(); ++i) {
            if (stars[i] < 1) {
                problems_.Warning(Path::Element("_Stars", i),
                                  "is " + std::to_string(stars[i]) + "; thresholds must be at least 1");
            }
            if (i > 0 && stars[i] <= stars[i - 1]) {
                problems_.Warning(Path::Element("_Stars", i), "is " + std::to_string(stars[i]) + ", not above " +
                                                                  std::to_string(stars[i - 1]) +
                                                                  "; thresholds must ascend");
            }
        }
    }

    void CheckPotionColors() {
        for (std::size_t i = 0; i < level_.potionColorData.size(); ++i) {
            const int value = level_.potionColorData[i];
            // -1 passes as "no colour", and an empty list passes without a warning.
            if (value >= -1 && value < MatchTypeCount) continue;
            problems_.Warning(Path::Element("_PotionColorData", i),
                              "is " + std::to_string(value) + "; colours are 0..5 (-1 for none); skipped");
        }
    }

    // Both references belong to the caller and must outlive the checker.
    const LevelMetaData& level_;
    LevelProblemList& problems_;
    std::set<GroupId> groupIds_;
    // Rows below the fill-layer marker, or every file row if there is none; 0 until CheckShape has
    // counted them.
    int boardRows_ = 0;
};

}  // namespace

// Scans column 0 from the bottom up; the first marker's row number is also the count of rows below
// it. A marker in file row 8 leaves rows 0 to 7, so 8; without a marker the whole height is board.
// -1 means that the sizes or the cell count do not fit, which keeps that case apart from 0, a
// marker in the bottom row.
int LevelValidator::BoardRows(const LevelMetaData& level) {
    if (level.width < 1 || level.height < 1) return -1;
    // Once this holds, each row of the scan has its entry in the list.
    if (static_cast<long long>(level.cells.size()) < static_cast<long long>(level.width) * level.height) return -1;
    for (int row = 0; row < level.height; ++row) {
        const CellMetaData* cell = level.CellAt(0, row);
        if (cell != nullptr && cell->tiledObject.id == TiledEditorIds::FillLayerMarker) return row;
    }
    return level.height;
}

// The checker lives for this one call, so group ids and row count are not carried from one level
// to the next.
void LevelValidator::Check(const LevelMetaData& level, LevelProblemList& problems) { Checker(level, problems).Run(); }
