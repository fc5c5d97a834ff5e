#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Scheduler.h"
#include "tests/level/builder_fixture.h"
#include "tests/level/builder_standins.h"

using namespace buildertest;

namespace {

class BuilderBuild : public BuilderFixture {};

// A shipped level builds through the search path cube for cube, in file
// order with row 0 at the bottom (a flipped or transposed read would show).
TEST_F(BuilderBuild, ShippedLevelGivesTheFileBoard) {
    const LevelBuildResult result = builder->build(1, 99);
    ASSERT_TRUE(result) << result.message;
    // clang-format off
    EXPECT_EQ(picture(), (Rows{"R  R  B  Y  Y",
                               "B  R  B  Y  R",
                               "Y  Y  R  B  B",
                               "R  B  R  Y  Y",
                               "B  B  Y  R  R"}));
    // clang-format on
    EXPECT_EQ(level()->moveCount, 20);
    EXPECT_EQ(level()->levelNumber, 1);
    ASSERT_EQ(level()->get_Goals().size(), 1u);
    EXPECT_EQ(level()->get_Goals()[0].Type, ItemType::SolidRed);
    EXPECT_TRUE(grid()->CheckInvariants().empty());
}

// Holes, bubbles and group markers: a hole never holds an item, a marker
// of a one-item group always gives that item, a marker of a missing group
// leaves an existing empty cell, and id 9 without a wall is an empty cell.
TEST_F(BuilderBuild, ShapeHolesBubblesAndMarkers) {
    LevelText text;
    // clang-format off
    text.rows = {"0   21  2",
                 "3+b  22  9",
                 "21  1   0"};
    // clang-format on
    text.groups = {{4}};
    ASSERT_TRUE(build(text));
    // clang-format off
    EXPECT_EQ(picture(), (Rows{"#  G  R",
                               "B+b  .  .",
                               "G  Y  #"}));
    // clang-format on
    EXPECT_FALSE(cell(2, 0)->exists);
    EXPECT_TRUE(cell(1, 1)->exists);
    EXPECT_EQ(BubbleController::getInstance().get_AddedBubbleCount(), 1);
}

// The same seed gives the same board; the builder is the first to draw
// after the seed.
TEST_F(BuilderBuild, SeedFixesTheRandomBoard) {
    ASSERT_TRUE(builder->build(3, 1234));
    const Rows first = picture();
    newBuilder(&panel);
    Mathf::Random::Seed(1);  // a draw before the build must not matter
    Mathf::Random::Next();
    ASSERT_TRUE(builder->build(3, 1234));
    EXPECT_EQ(picture(), first);
    for (int x : {0, 1, 5, 6}) EXPECT_FALSE(cell(x, 6)->exists) << x;
    for (int x = 2; x <= 4; ++x) EXPECT_TRUE(cell(x, 6)->get_HasItem()) << x;
}

// The board node is scaled 0.77 and moved so that the board's centre sits
// on the node's layout position.
TEST_F(BuilderBuild, BoardNodeCentredOnItsLayoutPosition) {
    LevelText text;
    text.rows = {"1 2 3 4", "4 3 2 1", "1 1 2 2"};
    ASSERT_TRUE(build(text));
    EXPECT_FLOAT_EQ(boardNode->getScale(), 0.77f);
    const engine::Vec2 centre = boardNode->convertToWorldSpace({150.f, 100.f});  // between the middle cells
    EXPECT_NEAR(centre.x, kBoardLayoutPosition.x, 1e-3);
    EXPECT_NEAR(centre.y, kBoardLayoutPosition.y, 1e-3);
}

// Rows above the fill marker of column 0 are not board: they become
// per-column queues, lowest row first, markers drawn from their group.
TEST_F(BuilderBuild, FillMarkerRowsBecomeColumnQueues) {
    LevelText text;
    // clang-format off
    text.rows = {"2   5",
                 "3   21",
                 "10  0",
                 "1   4",
                 "1   4"};
    // clang-format on
    text.groups = {{6}};
    ASSERT_TRUE(build(text));
    // clang-format off
    EXPECT_EQ(picture(), (Rows{"Y  G",
                               "Y  G"}));
    // clang-format on
    ASSERT_TRUE(level()->get_HasPredefinedFills());
    std::vector<ItemType> column0, column1;
    for (ItemDescription d; level()->TakePredefinedFill(0, d);) column0.push_back(d.type);
    for (ItemDescription d; level()->TakePredefinedFill(1, d);) column1.push_back(d.type);
    EXPECT_EQ(column0, (std::vector<ItemType>{ItemType::SolidBlue, ItemType::SolidRed}));
    EXPECT_EQ(column1, (std::vector<ItemType>{ItemType::SolidOrange, ItemType::SolidPurple}));
}

// Only the top existing cell of each column refills, and only with the
// groups used for drops.
TEST_F(BuilderBuild, TopCellsOfColumnsAreRefillCells) {
    LevelText text;
    text.rows = {"0  1", "1  1", "1  0"};
    text.groups = {{2}};
    ASSERT_TRUE(build(text));
    EXPECT_TRUE(cell(0, 1)->isRefillCell);
    EXPECT_TRUE(cell(1, 2)->isRefillCell);
    EXPECT_FALSE(cell(0, 0)->isRefillCell);
    EXPECT_FALSE(cell(1, 1)->isRefillCell);
    EXPECT_EQ(cell(0, 1)->fillGroupIds, (std::vector<GroupId>{2}));
}

// Goals: unknown names are dropped, a soap goal brings a bubble goal of 0,
// and the panel order is by display order, highest first.
TEST_F(BuilderBuild, GoalsDroppedExtendedAndSorted) {
    LevelText text;
    text.rows = {"1 2", "2 1"};
    text.goals = {{"soapgoal", 10}, {"nosuchgoal", 3}, {"RedCubeGoal", 20}};
    ASSERT_TRUE(build(text));
    std::vector<std::pair<ItemType, int>> goals;
    for (const Goal& goal : level()->get_Goals()) goals.emplace_back(goal.Type, goal.Count);
    EXPECT_EQ(goals, (std::vector<std::pair<ItemType, int>>{
                         {ItemType::SolidRed, 20}, {ItemType::Soap, 10}, {ItemType::Bubble, 0}}));
}

// A frame property wraps the item in a frame, a wall property wraps that
// in a wall: the cell holds the outermost one, each holds the next.
TEST_F(BuilderBuild, FrameAndWallWrapTheItem) {
    builder->get_Factory().Register(ItemType::Frame, standin::ContainerEntry(ItemType::Frame));
    builder->get_Factory().Register(ItemType::Wall, standin::ContainerEntry(ItemType::Wall));
    LevelText text;
    text.rows = {"2  1"};
    text.properties[{0, 0}] = R"([{"_key":"frame","_value":"1"},{"_key":"wall","_value":"w1"}])";
    ASSERT_TRUE(build(text));
    auto* wall = dynamic_cast<standin::Container*>(cell(0, 0)->get_CurrentItem());
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->kind, ItemType::Wall);
    auto* frame = dynamic_cast<standin::Container*>(wall->inner.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->kind, ItemType::Frame);
    ASSERT_TRUE(frame->inner);
    EXPECT_EQ(frame->inner->GetItemType(), ItemType::SolidRed);
    EXPECT_EQ(frame->inner->get_CurrentCell(), nullptr);  // contained items have no cell
    EXPECT_EQ(frame->inner->GetDisplayNode()->getParent(), frame->sprite.get());
    EXPECT_EQ(frame->sprite->getParent(), wall->sprite.get());
}

// Without container classes a wrapper is not made: the item stays bare
// rather than the cell losing it.
TEST_F(BuilderBuild, WrapperWithoutClassLeavesTheItemBare) {
    builder->get_Factory().Unregister(ItemType::Frame);
    LevelText text;
    text.rows = {"2  1"};
    text.properties[{0, 0}] = R"([{"_key":"frame","_value":"1"}])";
    ASSERT_TRUE(build(text));
    EXPECT_EQ(picture(), (Rows{"R  Y"}));
}

// A level with errors is refused with its message, and nothing of a level
// is set up: no active level, no per-level nodes, the pre-level choice kept.
TEST_F(BuilderBuild, LevelWithErrorsIsRefusedWithItsMessage) {
    LevelText text;
    text.rows = {"1 2 3 4 5 6 1 2 3 4"};  // ten columns
    builder->selectedPreLevelItems = LevelBuilder::PreLevelBomb;
    const size_t childrenBefore = layoutRoot->getChildren().size();
    const LevelBuildResult result = build(text);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("_Width"), std::string::npos) << result.message;
    EXPECT_EQ(LevelBuilder::get_ActiveLevel(), nullptr);
    EXPECT_EQ(builder->get_Grid(), nullptr);
    EXPECT_EQ(layoutRoot->getChildren().size(), childrenBefore);
    EXPECT_EQ(builder->selectedPreLevelItems, LevelBuilder::PreLevelBomb);
}

// An editor id outside the table is one mistyped cell, not a broken level:
// the cell exists and stays empty, as for an id that names no kind.
TEST_F(BuilderBuild, EditorIdOutsideTheTableIsAnEmptyCell) {
    LevelText text;
    text.rows = {"216  2", "-3   3"};
    const LevelBuildResult result = build(text);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(picture(), (Rows{".  R", ".  B"}));
}

// A refused level says every problem that led to it, warnings included: a
// move count beyond 32 bits is read as 0, and the refusal says what was read.
TEST_F(BuilderBuild, RefusalCarriesTheWarningsBehindIt) {
    LevelText text;
    text.rows = {"2  3"};
    std::string json = text.Json();
    json.replace(json.find("\"_MoveCount\":10"), 15, "\"_MoveCount\":4294967296");
    const LevelBuildResult result = builder->buildLevel(LevelDataMetaSerializer::ReadText(json, "test level"));
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("warning: _MoveCount: expected an integer, found an integer outside 32 bits "
                                  "(4294967296); read as the default 0"),
              std::string::npos)
        << result.message;
    EXPECT_NE(result.message.find("error: _MoveCount: is 0"), std::string::npos) << result.message;
}

// A level file given by path (a designer's file outside the shipped
// folder) builds like a shipped one.
TEST_F(BuilderBuild, LevelFileByPath) {
    LevelText text;
    text.rows = {"4  4", "2  3"};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("plimbo_builder_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << text.Json();
    const LevelBuildResult result = builder->build(file.string(), 3);
    std::filesystem::remove(file);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(picture(), (Rows{"G  G", "R  B"}));
}

// Missing files and broken text are refused too, never built from defaults.
TEST_F(BuilderBuild, MissingOrBrokenFileIsRefused) {
    EXPECT_FALSE(builder->build(9999, 1));
    EXPECT_FALSE(builder->buildLevel(LevelDataMetaSerializer::ReadText("{\"_Width\": 3,", "broken")));
    EXPECT_FALSE(builder->build(std::string("/no/such/level/file"), 1));
    EXPECT_EQ(LevelBuilder::get_ActiveLevel(), nullptr);
}

// The per-level setup: the active level, the flow updater on its own node,
// taps unblocked, score 0, falls set up for this board.
TEST_F(BuilderBuild, PerLevelSetupResetsManagers) {
    TapListener::IncreaseBlockRequest();
    ScoreManager::getInstance().set_CurrentScore(500);
    FallManager::getInstance().IncreaseMechanicAnimation();
    ASSERT_TRUE(builder->build(1, 5));
    EXPECT_EQ(LevelBuilder::get_ActiveLevel(), level());
    EXPECT_EQ(level()->get_Builder(), builder.get());
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
    EXPECT_EQ(ScoreManager::getInstance().get_CurrentScore(), 0);
    EXPECT_EQ(ScoreManager::getInstance().get_Level(), level());
    EXPECT_EQ(FallManager::getInstance().get_MechanicAnimations(), 0);
    ASSERT_NE(LevelBuilder::get_PmUpdateNode(), nullptr);
    EXPECT_TRUE(LevelBuilder::get_PmUpdateNode()->isScheduled(conex::cnxFlowManager::kUpdaterKey));
    EXPECT_EQ(LevelBuilder::get_PmUpdateNode()->getParent(), layoutRoot.get());
    EXPECT_TRUE(builder->build(1, 5).message.size() > 0);  // one build per builder
}

// Flows advance every frame once the level is built.
TEST_F(BuilderBuild, FlowsRunAfterTheBuild) {
    ASSERT_TRUE(builder->build(1, 5));
    int steps = 0;
    conex::cnxFlowManager::createFlow()->once([&steps] { ++steps; });
    app->step(2);
    EXPECT_EQ(steps, 1);
}

}  // namespace
