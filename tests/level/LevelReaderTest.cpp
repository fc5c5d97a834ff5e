/*
 * Checks how level JSON becomes a LevelMetaData record plus a list of LevelProblem entries. Most
 * tests take text from Level(), which lays the given keys over a small valid level, pass it
 * through Read() and then look at the data or the problems in the result. The two are separate: a
 * level can be read into data and still not be buildable, and a warning leaves it buildable. The
 * wording, key path and severity of problems are kept in one table, which a single test walks. One
 * test reads the shipped level files instead, through search paths shared by the whole process, so
 * it has to put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelTestText.h"
#include "engine/platform/FileUtils.h"
#include "game/level/LevelDataMetaSerializer.h"

namespace {

using leveltest::Cell;
using leveltest::Level;

// The name "test" stands in for a file name and ends up in LevelProblem::file, which
// ReportsEveryProblemClass compares, so the two must change together.
LevelReadResult Read(const std::string& text) { return LevelDataMetaSerializer::ReadText(text, "test"); }

// Joins the problems one per line for failure messages, so a failed check shows what the reader
// really reported. An empty list gives an empty string.
std::string Describe(const std::vector<LevelProblem>& problems) {
    std::string all;
    for (const LevelProblem& problem : problems) all += problem.ToString() + "\n";
    return all;
}

// The base text must be clean, or every problem case below proves nothing.
TEST(LevelReader, BaseLevelHasNoProblems) {
    // Level() without overrides is the 2 x 2 base level, with cells 2, 2, 3, 21 and one group
    // holding items 2 and 3.
    const LevelReadResult result = Read(Level());
    // ASSERT rather than EXPECT, since the lines below dereference data and a failed EXPECT would
    // carry on into a null pointer.
    ASSERT_TRUE(result.data);
    EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
    EXPECT_EQ(result.data->cells.size(), 4u);
    // Item index 1 is the second entry of the base "_Items" list, so this also proves that the
    // file's order is kept. at() throws on a missing entry instead of reading past the end.
    EXPECT_EQ(result.data->groups.at(0).items.at(1).id, 3);
}

// Missing keys must give the documented defaults, not garbage or a failure.
TEST(LevelReader, EmptyObjectGivesDefaults) {
    // An empty object is valid JSON, so the reader still hands back data. Level() can't be used
    // here because it would fill in the base keys.
    const LevelReadResult result = Read("{}");
    ASSERT_TRUE(result.data);
    const LevelMetaData& level = *result.data;
    EXPECT_EQ(level.name, "Unnamed Level");
    EXPECT_EQ(level.width, 0);
    EXPECT_EQ(level.height, 0);
    EXPECT_EQ(level.moveCount, 0);
    EXPECT_TRUE(level.goals.empty());
    EXPECT_TRUE(level.cells.empty());
    EXPECT_TRUE(level.stars.empty());
    EXPECT_EQ(level.tutorialLevel, 0);
    EXPECT_FALSE(level.hasPotionColorData);
    // Data exists, yet the level can't be built: a width of 0 is already an error, as the "no
    // width" case shows.
    EXPECT_FALSE(result.IsBuildable());
}

// Only three goals fit the panel; a fourth must not be read.
TEST(LevelReader, FourGoalsAreCappedAtThree) {
    // The counts run 1 to 4 although the names repeat, so the count alone tells which goals were
    // kept.
    const LevelReadResult result =
        Read(Level(R"("_GoalList":[{"_Name":"redcubegoal","_Count":1},{"_Name":"bluecubegoal","_Count":2},)"
                   R"({"_Name":"redcubegoal","_Count":3},{"_Name":"bluecubegoal","_Count":4}])"));
    ASSERT_TRUE(result.data);
    ASSERT_EQ(result.data->goals.size(), 3u);
    // Count 3 in the last slot means that the first three goals were taken in file order, and that
    // the fourth did not overwrite one.
    EXPECT_EQ(result.data->goals[2].count, 3);
}

// A null goal stops reading: it and every later goal stay empty.
TEST(LevelReader, NullGoalStopsReading) {
    const LevelReadResult result =
        Read(Level(R"("_GoalList":[{"_Name":"redcubegoal","_Count":1},null,{"_Name":"bluecubegoal","_Count":4}])"));
    ASSERT_TRUE(result.data);
    // The list still has three slots although reading stops at index 1. Code that walks the goals
    // must therefore expect entries with an empty name.
    ASSERT_EQ(result.data->goals.size(), 3u);
    EXPECT_EQ(result.data->goals[0].count, 1);
    EXPECT_EQ(result.data->goals[1].name, "");
    // The third goal is well formed in the text, with count 4, but comes after the null, so its
    // slot keeps the defaults.
    EXPECT_EQ(result.data->goals[2].name, "");
    EXPECT_EQ(result.data->goals[2].count, 0);
}

// A group without "_Ratio" has ratio 0, and its other keys their defaults.
TEST(LevelReader, GroupWithoutRatioHasRatioZero) {
    // The override replaces the whole base "_GroupList", so the base group's ratio of 100 and its
    // drop flag can't leak into this group.
    const LevelReadResult result = Read(Level(R"("_GroupList":[{"_Name":"group1","_Items":[{"_Id":2}]}])"));
    ASSERT_TRUE(result.data);
    const GroupMetaData& group = result.data->groups.at(0);
    EXPECT_EQ(group.ratio, 0);
    EXPECT_EQ(group.useForDrop, 0);
    EXPECT_EQ(group.generatePerTurn, 0);
    EXPECT_TRUE(group.dropPosList.empty());
    EXPECT_EQ(group.barrelWeights, "");
}

// Every record field is read from its own key (a swapped key would pass the defaults tests).
TEST(LevelReader, ReadsEveryKey) {
    // The values differ from the defaults, so a key that is not read shows up as a failure. A
    // newly added record field needs its key here and a check below.
    const LevelReadResult result = Read(
        Level(R"("_Tutorial":{"_Level":3,"_Highlights":[1,2],"_Text":"tap"},"_PotionColorData":[2,-1,4],)"
              R"("_GroupList":[{"_Name":"group1","_Ratio":40,"_ConditionAndIsUsed":true,"_GeneratePerTurn":2,)"
              R"("_Items":[{"_Id":2,"_Ratio":5,"_Properties":[{"_key":"frame","_value":"1"}]}],)"
              R"("_Conditions":[{"_key":"countofduck","_value":"<2"}],"_DropInterval":6,"_DropPosList":[0,1],)"
              R"("_UseForDrop":1,"_BarrelWeights":"b:1,d:3"}],)"
              R"("_CellList":[{"_TiledObject":{"_Id":2,"_Ratio":7,"_Properties":[{"_key":"wall","_value":"x"},null,)"
              R"({"_key":"frame","_value":"1"}]},"_BubbleCount":2},)" +
              Cell(2) + "," + Cell(3) + "," + Cell(3) + "]"));
    ASSERT_TRUE(result.data);
    const LevelMetaData& level = *result.data;
    EXPECT_EQ(level.tutorialLevel, 3);
    EXPECT_EQ(level.tutorialHighlights, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(level.tutorialText, "tap");
    EXPECT_TRUE(level.hasPotionColorData);
    // The list is compared whole, so the -1 has to come through in its place, neither skipped nor
    // clamped.
    EXPECT_EQ(level.potionColorData, (std::vector<int32_t>{2, -1, 4}));
    const GroupMetaData& group = level.groups.at(0);
    EXPECT_EQ(group.ratio, 40);
    EXPECT_TRUE(group.conditionAndIsUsed);
    EXPECT_EQ(group.generatePerTurn, 2);
    EXPECT_EQ(group.items.at(0).ratio, 5);
    EXPECT_EQ(group.items.at(0).properties.at(0).key, "frame");
    // The condition is still the raw text "<2" at this stage; the reader doesn't split it into an
    // operator and a number in this field.
    EXPECT_EQ(group.conditions.at(0).value, "<2");
    EXPECT_EQ(group.dropInterval, 6);
    EXPECT_EQ(group.dropPosList, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(group.useForDrop, 1);
    EXPECT_EQ(group.barrelWeights, "b:1,d:3");
    const CellMetaData& cell = level.cells.at(0);
    EXPECT_EQ(cell.tiledObject.ratio, 7);
    EXPECT_EQ(cell.bubbleCount, 2);
    // The text holds "wall", null, "frame". Only "wall" is before the null, so one property
    // remains and "frame" is lost.
    ASSERT_EQ(cell.tiledObject.properties.size(), 1u) << "property reading stops at the first null";
    EXPECT_EQ(cell.tiledObject.properties[0].value, "x");
}

// Level numbers are zero-padded to four digits and wider ones keep their digits.
TEST(LevelReader, LevelFileNames) {
    // The name carries the "level/" folder, so it is relative to a search path and not a full
    // path.
    EXPECT_EQ(LevelDataMetaSerializer::LevelFileName(7), "level/0007");
    EXPECT_EQ(LevelDataMetaSerializer::LevelFileName(1350), "level/1350");
    EXPECT_EQ(LevelDataMetaSerializer::LevelFileName(12345), "level/12345");
}

// Level 7 must be found as level/0007 through the resource search paths.
TEST(LevelReader, ReadsShippedLevelSevenThroughSearchPaths) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The search paths belong to a process-wide singleton, so they are saved here for later tests
    // in the same run.
    const std::vector<std::string> saved = files.getSearchPaths();
    files.setSearchPaths({std::string(PLIMBO_SOURCE_DIR) + "/assets/res/"});
    const std::unique_ptr<LevelMetaData> level = LevelDataMetaSerializer::DeserializeLevelData(7);
    const LevelReadResult missing = LevelDataMetaSerializer::ReadLevel(9999);
    const int shipped = LevelDataMetaSerializer::ShippedLevelCount();
    // Restored before the first check, because a failed ASSERT leaves the function at once and
    // would otherwise keep the changed paths. Calls that need the shipped files must stay above
    // this line.
    files.setSearchPaths(saved);

    ASSERT_TRUE(level);
    EXPECT_EQ(level->width, 7);
    EXPECT_EQ(level->height, 8);
    // 7 columns times 8 rows make 56 cells.
    EXPECT_EQ(level->cells.size(), 56u);
    EXPECT_EQ(level->goals.size(), 3u);
    EXPECT_EQ(level->groups.at(1).dropInterval, 8);

    // Exactly one problem is expected, so a missing level doesn't also bring complaints about
    // absent keys. The index below relies on this size.
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_FALSE(missing.data);
    // The upper number in the message comes from ShippedLevelCount(), so adding levels doesn't
    // break the comparison.
    EXPECT_EQ(missing.problems[0].ToString(),
              "level/9999: error: there is no level 9999; the shipped levels are 1 to " + std::to_string(shipped));
    EXPECT_GE(shipped, 26);
}

// One row of the problem table: a complete level text and the one problem it must produce. The
// text may cause other problems too; the test only looks for a match.
struct ProblemCase {
    // Goes into the failure trace, which is how a failing row is found in the table.
    const char* name;
    std::string text;
    LevelProblem::Severity severity;
    // Compared exactly, unlike the message. It is empty when the problem concerns the whole
    // document, such as text that is not JSON.
    std::string keyPath;
    std::string message;  // a part of the message
};

const LevelProblem::Severity E = LevelProblem::Severity::Error;
const LevelProblem::Severity W = LevelProblem::Severity::Warning;

// Level() drops repeated keys only at the top level and copies nested values whole. That is why
// "key given twice" is written as raw text, while the nested "_Count" pair can go through Level().
std::vector<ProblemCase> ProblemCases() {
    return {
        {"not json", "{\n  \"_Width\": 3\n  \"_Height\": 2\n}", E, "",
         "not JSON at line 3, column 3: Missing a comma or '}' after an object member."},
        {"empty text", "", E, "", "not JSON at line 1, column 1: The document is empty."},
        {"not an object", "[1, 2]", E, "", "JSON but not an object"},
        {"too deep", std::string(40, '[') + std::string(40, ']'), E, "",
         "nesting deeper than 32 levels at line 1, column 33"},
        {"string name is an integer", Level(R"("_Name":5)"), W, "_Name",
         "expected a string, found an integer; the default is used"},
        {"width as a string", Level(R"("_Width":"2")"), W, "_Width", "expected an integer, found a string"},
        {"float id",
         Level(R"("_CellList":[)" + std::string(R"({"_TiledObject":{"_Id":2.5}},)") + Cell(2) + "," + Cell(3) + "," +
               Cell(3) + "]"),
         W, "_CellList[0]._TiledObject._Id", "expected an integer, found a fractional number"},
        {"moves beyond 32 bits", Level(R"("_MoveCount":4294967296)"), W, "_MoveCount",
         "found an integer outside 32 bits (4294967296); read as the default 0"},
        {"key given twice", R"({"_Width":3,"_Height":2,"_Width":2})", W, "_Width",
         "given twice; the first one is used"},
        {"key given twice deep down", Level(R"("_GoalList":[{"_Name":"redcubegoal","_Count":3,"_Count":4}])"), W,
         "_GoalList[0]._Count", "given twice"},
        {"cell list is an object", Level(R"("_CellList":{})"), W, "_CellList", "expected an array, found an object"},
        {"goal is a number", Level(R"("_GoalList":[{"_Name":"redcubegoal","_Count":3},7])"), W, "_GoalList[1]",
         "expected an object, found an integer"},
        {"no moves", Level(R"("_MoveCount":0)"), E, "_MoveCount", "at least one move"},
        {"too wide", Level(R"("_Width":10)"), E, "_Width", "is 10; a board has 1 to 9 columns"},
        {"no width", Level(R"("_Width":0)"), E, "_Width", "is 0; a board has 1 to 9 columns"},
        {"no height", Level(R"("_Height":0)"), E, "_Height", "at least one row"},
        {"too tall",
         Level(R"("_Width":1,"_Height":10,"_CellList":[)" +
               [] {
                   // Builds ten cells for a board 1 wide and 10 high, so the cell count is right
                   // and the row limit is what the case hits.
                   std::string cells;
                   for (int i = 0; i < 10; ++i) cells += (i ? "," : "") + Cell(2);
                   // The closing bracket ends the "_CellList" array opened in the text before the
                   // lambda.
                   return cells + "]";
               }()),
         E, "_Height", "the board has 10 rows; at most 9"},
        {"short cell list", Level(R"("_CellList":[)" + Cell(2) + "," + Cell(2) + "," + Cell(3) + "]"), E, "_CellList",
         "has 3 cells; a 2 x 2 level needs 4"},
        {"long cell list",
         Level(R"("_CellList":[)" + Cell(2) + "," + Cell(2) + "," + Cell(3) + "," + Cell(3) + "," + Cell(4) + "]"), W,
         "_CellList", "the 1 after the first 4 are ignored"},
        {"null cell", Level(R"("_CellList":[)" + Cell(2) + ",null," + Cell(3) + "," + Cell(3) + "]"), W, "_CellList[1]",
         "null element: reading stops here"},
        {"fill marker in the bottom row",
         Level(R"("_CellList":[)" + Cell(2) + "," + Cell(2) + "," + Cell(10) + "," + Cell(3) + "]"), E,
         "_CellList[2]._TiledObject._Id", "leaves no board rows"},
        {"all holes", Level(R"("_CellList":[)" + Cell(0) + "," + Cell(0) + "," + Cell(0) + "," + Cell(0) + "]"), E,
         "_CellList", "every cell is a hole"},
        {"id above the table",
         Level(R"("_CellList":[)" + Cell(2) + "," + Cell(216) + "," + Cell(3) + "," + Cell(3) + "]"), W,
         "_CellList[1]._TiledObject._Id", "editor id 216 is outside 0..215; the cell is an existing, empty cell"},
        {"negative group item id", Level(R"("_GroupList":[{"_Name":"group1","_UseForDrop":1,"_Items":[{"_Id":-1}]}])"),
         W, "_GroupList[0]._Items[0]._Id", "editor id -1 is outside 0..215; the group produces nothing"},
        {"id without a kind",
         Level(R"("_CellList":[)" + Cell(2) + "," + Cell(15) + "," + Cell(3) + "," + Cell(3) + "]"), W,
         "_CellList[1]._TiledObject._Id", "editor id 15 names no item kind"},
        {"group item without a kind",
         Level(R"("_GroupList":[{"_Name":"group1","_UseForDrop":1,"_Items":[{"_Id":2},{"_Id":160}]}])"), W,
         "_GroupList[0]._Items[1]._Id", "editor id 160 names no item kind"},
        {"marker of a missing group",
         Level(R"("_CellList":[)" + Cell(2) + "," + Cell(23) + "," + Cell(3) + "," + Cell(3) + "]"), W,
         "_CellList[1]._TiledObject._Id", "group marker 23 names group3, which the level does not have"},
        {"drop column off the board",
         Level(R"("_GroupList":[{"_Name":"group1","_UseForDrop":1,"_Items":[{"_Id":2}],"_DropPosList":[1,2]}])"), W,
         "_GroupList[0]._DropPosList[1]", "column 2 is not on the board (0..1)"},
        {"stars descend", Level(R"("_Stars":[30,20,40])"), W, "_Stars[1]",
         "is 20, not above 30; thresholds must ascend"},
        {"two stars", Level(R"("_Stars":[10,20])"), W, "_Stars", "has 2 thresholds; three are expected"},
        {"unknown goal", Level(R"("_GoalList":[{"_Name":"bananagoal","_Count":3},{"_Name":"redcubegoal","_Count":3}])"),
         W, "_GoalList[0]._Name", "\"bananagoal\" names no goal kind; the goal is dropped"},
        {"no known goal", Level(R"("_GoalList":[{"_Name":"bananagoal","_Count":3}])"), E, "_GoalList",
         "no goal names a known kind"},
        {"goal colour never made", Level(R"("_GoalList":[{"_Name":"OrangeCubeGoal","_Count":3}])"), W,
         "_GoalList[0]._Name", "no cell or group of the level makes that cube"},
        {"four goals",
         Level(
             R"("_GoalList":[{"_Name":"redcubegoal"},{"_Name":"redcubegoal"},{"_Name":"redcubegoal"},{"_Name":"redcubegoal"}])"),
         W, "_GoalList", "has 4 goals; only the first three are read"},
        {"bad group name",
         Level(R"("_GroupList":[{"_Name":"group1","_UseForDrop":1,"_Items":[{"_Id":2}]},{"_Name":"groupX"}])"), W,
         "_GroupList[1]._Name", "\"groupX\" is not group1..group11; the group is ignored"},
        {"duplicate group",
         Level(R"("_GroupList":[{"_Name":"group1","_Items":[{"_Id":2}]},{"_Name":"group1","_Items":[{"_Id":3}]}])"), W,
         "_GroupList[1]._Name", "is used twice"},
        {"malformed condition",
         Level(
             R"("_GroupList":[{"_Name":"group1","_Items":[{"_Id":2}],"_Conditions":[{"_key":"countofduck","_value":"=3 "}]}])"),
         W, "_GroupList[0]._Conditions[0]._value", "the condition never holds"},
        {"condition number too large",
         Level(
             R"("_GroupList":[{"_Name":"group1","_Items":[{"_Id":2}],"_Conditions":[{"_key":"countofduck","_value":"<99999999999"}]}])"),
         W, "_GroupList[0]._Conditions[0]._value", "the condition never holds"},
        {"unknown condition",
         Level(
             R"("_GroupList":[{"_Name":"group1","_Items":[{"_Id":2}],"_Conditions":[{"_key":"countofbananas","_value":"<3"}]}])"),
         W, "_GroupList[0]._Conditions[0]._key", "names no condition"},
        {"negative per-turn limit",
         Level(R"("_GroupList":[{"_Name":"group1","_Items":[{"_Id":2}],"_GeneratePerTurn":-2}])"), W,
         "_GroupList[0]._GeneratePerTurn", "read as 0 (unlimited)"},
        {"zero barrel weights",
         Level(R"("_GroupList":[{"_Name":"group1","_Items":[{"_Id":2}],"_BarrelWeights":"b:0,d"}])"), W,
         "_GroupList[0]._BarrelWeights", "every weight is 0; barrels become rockets"},
        {"potion colour out of range", Level(R"("_PotionColorData":[1,100])"), W, "_PotionColorData[1]",
         "colours are 0..5"},
        {"non-integer star", Level(R"("_Stars":[10,"x",30])"), W, "_Stars[1]",
         "expected an integer, found a string; skipped"},
    };
}

// Every class of broken file gets its own message at the right key path and
// severity; none of them may crash or throw.
TEST(LevelReader, ReportsEveryProblemClass) {
    // The checks in the loop are EXPECTs, so one failing row doesn't hide the rows after it.
    for (const ProblemCase& c : ProblemCases()) {
        // Tags failures inside this pass of the loop with the row's name; otherwise they would all
        // point at the same line.
        SCOPED_TRACE(c.name);
        const LevelReadResult result = Read(c.text);
        bool found = false;
        for (const LevelProblem& problem : result.problems) {
            // One single problem must match in severity, path, message part and file name. Further
            // problems are allowed, since a text can have several faults: the "key given twice"
            // text also lacks moves and cells.
            found = found || (problem.severity == c.severity && problem.keyPath == c.keyPath &&
                              problem.message.find(c.message) != std::string::npos && problem.file == "test");
        }
        EXPECT_TRUE(found) << "wanted " << (c.severity == E ? "error" : "warning") << " at '" << c.keyPath
                           << "': " << c.message << "\ngot:\n"
                           << Describe(result.problems);
        // For an error row the right side is true, so HasErrors() must be true as well. For a
        // warning row both sides are the same call, because such a text may carry errors besides
        // the wanted warning.
        EXPECT_EQ(result.HasErrors(), c.severity == E || result.HasErrors()) << Describe(result.problems);
    }
}

// Warnings alone keep the level buildable; the builder must only refuse errors.
TEST(LevelReader, WarningsKeepTheLevelBuildable) {
    // 20 is not above 30, which gives a warning on "_Stars[1]" and no error.
    const LevelReadResult result = Read(Level(R"("_Stars":[30,20,40])"));
    // Makes sure that there is a warning at all; without it the next check would only repeat the
    // clean base level.
    EXPECT_FALSE(result.problems.empty());
    EXPECT_TRUE(result.IsBuildable());
}

// A file taller than nine rows is fine when the fill-layer marker leaves nine board rows.
TEST(LevelReader, FillRowsDoNotCountAsBoardRows) {
    std::string cells;
    // The board is one column wide, so each cell is a row. The marker, id 10, sits in row 1; rows
    // 0 and 1 belong to the fill layer and rows 2 to 10 are the nine board rows. One row more, or
    // the marker one row higher, would leave ten and go over the limit.
    for (int row = 0; row < 11; ++row) cells += std::string(row ? "," : "") + Cell(row == 1 ? 10 : 2);
    // The height counts the rows of the file, fill rows included, so it must be 11 to agree with
    // the number of cells.
    const LevelReadResult result = Read(Level(R"("_Width":1,"_Height":11,"_CellList":[)" + cells + "]"));
    EXPECT_TRUE(result.IsBuildable()) << Describe(result.problems);
}

}  // namespace
