#include <deque>

#include "tests/level/builder_fixture.h"
#include "tests/level/builder_standins.h"

using namespace buildertest;

namespace {

class BuilderStartBoard : public BuilderFixture {
protected:
    // Raw draws in order: with group weights 1, 1 a draw r picks item r mod 2.
    void script(std::deque<uint32_t> draws) {
        Mathf::Random::SetScriptedSource([draws]() mutable {
            if (draws.empty()) return 0u;
            const uint32_t next = draws.front();
            draws.pop_front();
            return next;
        });
    }

    void registerPowerUps() {
        for (ItemType kind : {ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall}) {
            builder->get_Factory().Register(kind, standin::PowerUpEntry(kind));
        }
    }
};

// A start board without a move, where one group marker made two different
// colours side by side: the right one is repainted to the left one's
// colour, and the board has a move.
TEST_F(BuilderStartBoard, FirstMoveRepairRepaintsTheRightNeighbour) {
    LevelText text;
    // clang-format off
    text.rows = {"1   3",
                 "21  21"};
    // clang-format on
    text.groups = {{2, 4}};
    script({0, 1});  // (0,0) red, (1,0) green
    ASSERT_TRUE(build(text));
    // clang-format off
    EXPECT_EQ(picture(), (Rows{"Y  B",
                               "R  R"}));
    // clang-format on
    EXPECT_TRUE(LevelBuilder::AreThereAvailableMatches(level()));
    EXPECT_EQ(level()->GetItemCountOnGrid(ItemType::SolidGreen), 0);  // the replaced cube is not counted
    EXPECT_EQ(level()->GetItemCountOnGrid(ItemType::SolidRed), 2);
}

// The repair only touches cells made by the same group: fixed cubes and
// other groups' cells keep their colour, and a board that has a move is
// left alone.
TEST_F(BuilderStartBoard, FirstMoveRepairKeepsFixedCellsAndBoardsWithAMove) {
    struct Case {
        Rows rows;
        std::deque<uint32_t> draws;
        Rows expected;
    };
    const std::vector<Case> cases = {
        {{"21  2"}, {1}, {"G  R"}},                       // neighbour is a fixed cube
        {{"21  22"}, {0, 1}, {"R  B"}},                   // neighbour from another group
        {{"21  21", "1   1"}, {0, 1}, {"R  G", "Y  Y"}},  // a move exists already
    };
    for (const Case& c : cases) {
        SetUp();
        LevelText text;
        text.rows = c.rows;
        text.groups = {{2, 4}, {2, 3}};
        script(c.draws);
        ASSERT_TRUE(build(text));
        EXPECT_EQ(picture(), c.expected) << c.rows.front();
        TearDown();
    }
}

// Two chosen pre-level power-ups on a board with one cube: one is placed
// (taps and falls blocked only meanwhile), one is taken from stock, and
// the choice is cleared.
TEST_F(BuilderStartBoard, PreLevelPowerUpsReplaceCubesAndAreTakenFromStock) {
    registerPowerUps();
    std::vector<ItemType> taken;
    builder->onPreLevelItemPlaced = [&taken](ItemType kind) { taken.push_back(kind); };
    builder->selectedPreLevelItems = LevelBuilder::PreLevelRocket | LevelBuilder::PreLevelBomb;
    LevelText text;
    text.rows = {"2  9"};
    ASSERT_TRUE(build(text));
    auto* placed = dynamic_cast<standin::PowerUp*>(cell(0, 0)->get_CurrentItem());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->kind, ItemType::Rocket);
    EXPECT_TRUE(placed->editorId == TiledEditorIds::HorizontalRocket ||
                placed->editorId == TiledEditorIds::VerticalRocket);
    EXPECT_EQ(taken, (std::vector<ItemType>{ItemType::Rocket}));
    EXPECT_EQ(builder->selectedPreLevelItems, 0);
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
    EXPECT_EQ(FallManager::getInstance().get_WaitingFallBlockers(), 0);
    EXPECT_EQ(level()->GetItemCountOnGrid(ItemType::SolidRed), 0);
}

// Without power-up classes nothing is placed and nothing is taken; the
// cubes stay.
TEST_F(BuilderStartBoard, PreLevelPowerUpsWithoutClassesTakeNothing) {
    for (ItemType kind : {ItemType::Rocket, ItemType::Bomb, ItemType::DiscoBall})
        builder->get_Factory().Unregister(kind);
    int taken = 0;
    builder->onPreLevelItemPlaced = [&taken](ItemType) { ++taken; };
    builder->selectedPreLevelItems = LevelBuilder::PreLevelDiscoBall;
    LevelText text;
    text.rows = {"2  3"};
    ASSERT_TRUE(build(text));
    EXPECT_EQ(picture(), (Rows{"R  B"}));
    EXPECT_EQ(taken, 0);
}

// A disco ball made without a colour takes one of the colours seen on the
// board, never "none" (which would make it target every obstacle).
TEST_F(BuilderStartBoard, ColourlessDiscoBallTakesASeenColour) {
    registerPowerUps();
    LevelText text;
    text.rows = {"5  5"};
    ASSERT_TRUE(build(text));
    engine::Ptr<Item> disco = builder->CreateSpecialItemWithoutCell(ItemType::DiscoBall, MatchType::None, {});
    auto* ball = dynamic_cast<standin::PowerUp*>(disco.get());
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->editorId, 84 + MatchTypeIndex(MatchType::Purple));
}

// Level 2 shows rockets in fixed directions in its tutorial regions.
TEST_F(BuilderStartBoard, LevelTwoRocketDirections) {
    registerPowerUps();
    ASSERT_TRUE(builder->build(2, 3));
    struct Case {
        int x, y;
        TiledEditorId id;
    };
    for (const Case& c : {Case{0, 5, TiledEditorIds::VerticalRocket}, Case{3, 4, TiledEditorIds::VerticalRocket},
                          Case{5, 1, TiledEditorIds::HorizontalRocket}}) {
        engine::Ptr<Item> rocket = builder->CreateSpecialItem(ItemType::Rocket, MatchType::Red, {}, cell(c.x, c.y));
        auto* made = dynamic_cast<standin::PowerUp*>(rocket.get());
        ASSERT_TRUE(made);
        EXPECT_EQ(made->editorId, c.id) << c.x << "," << c.y;
    }
}

}  // namespace
