// What refill cells drop into the board, from where, and in which order.
#include "game/board/ListExt.h"
#include "tests/turn/fall_fixture.h"

namespace {

class FallRefill : public FallFixture {};

// Refilled colours follow the generator draw for draw: column by column
// within a frame, one new item per refill cell per frame, the first one
// ending at the bottom. Same seed, same board.
TEST_F(FallRefill, ColoursFollowTheSeededDraws) {
    fallBoard({".  .", ".  .", ".  ."});
    const std::vector<TiledEditorId> ids = {kRed, kBlue, kGreen};
    groups({{ids, 100, 0, {1, 2, 3}}});
    refillTops({1});

    // The same draws, made by hand in the order the refill makes them.
    Mathf::Random::Seed(777);
    std::vector<int> weights = {1, 2, 3};
    ConvertToWeightedArray(weights);
    std::vector<std::string> drawn;  // frame 1 col 0, frame 1 col 1, frame 2 col 0, ...
    for (int i = 0; i < 6; ++i) drawn.push_back(ColourToken(ids[static_cast<size_t>(GetRandomWeightedIndex(weights))]));

    Mathf::Random::Seed(777);
    startLevel();
    settle();
    EXPECT_EQ(fallPicture(),
              normalized({drawn[4] + "  " + drawn[5], drawn[2] + "  " + drawn[3], drawn[0] + "  " + drawn[1]}));
    expectAtRest();
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::SolidRed) + level->GetItemCountOnGrid(ItemType::SolidBlue) +
                  level->GetItemCountOnGrid(ItemType::SolidGreen),
              6);
}

// A cell's fill groups are asked from a weighted start, wrapping around: a
// group that produces nothing passes the turn to the next one.
TEST_F(FallRefill, GroupThatGivesNothingPassesToTheNext) {
    fallBoard({"."});
    // Group 1 has a condition that never holds (a malformed value).
    groups({{{kRed}, 100, 0, {}, {{"countofduck", "about 3"}}}, {{kPurple}, 1}});
    refillTops({1, 2});
    Mathf::Random::SetScriptedSource([] { return 0u; });  // the weighted start is group 1
    startLevel();
    settle();
    EXPECT_EQ(fallPicture(), normalized({"P"}));
}

// Predefined fills of a column come before its groups, lowest first, and
// only in their own column.
TEST_F(FallRefill, PredefinedFillsFirst) {
    fallBoard({".  .", ".  ."});
    groups({{{kYellow}}});
    refillTops({1});
    std::map<int, std::deque<ItemDescription>> fills;
    fills[1] = {ItemDescription(ItemType::SolidRed), ItemDescription(ItemType::SolidBlue),
                ItemDescription(ItemType::SolidGreen)};
    level->SetPredefinedFills(fills);
    startLevel();
    settle();
    // clang-format off
    EXPECT_EQ(fallPicture(), normalized({"Y  B",
                                         "Y  R"}));
    // clang-format on

    removeItem(1, 0);
    removeItem(1, 1);
    settle();
    // clang-format off
    EXPECT_EQ(fallPicture(), normalized({"Y  Y",
                                         "Y  G"}));
    // clang-format on
}

// An interval group drops its item once more than its interval of
// explosions has passed, ahead of the fill groups, and then waits again.
TEST_F(FallRefill, IntervalGroupDropsWhenDue) {
    fallBoard({"R", "R", "R"});
    groups({{{kYellow}}, {{kOrange}, 0, 2}});
    refillTops({1, 2});
    startLevel();

    level->explosionCount = 2;  // not more than 2 yet
    removeItem(0, 0);
    settle();
    EXPECT_EQ(fallPicture(), normalized({"Y", "R", "R"}));

    level->explosionCount = 3;
    removeItem(0, 0);
    removeItem(0, 1);
    settle();
    EXPECT_EQ(fallPicture(), normalized({"Y", "O", "Y"}));
}

// A refill cell without fill groups (interval groups alone) never refills.
TEST_F(FallRefill, IntervalGroupsAloneNeverRefill) {
    fallBoard({"."});
    groups({{{kOrange}, 0, 1}});
    refillTops({1});
    level->explosionCount = 10;
    startLevel();
    step(30);
    EXPECT_EQ(fallPicture(), normalized({"."}));
}

// New items start above the board at 1200; the next one of the same cell
// starts 100 above its predecessor while that one is still above 1180,
// so they never overlap.
TEST_F(FallRefill, StackedRefillsStartOneCellApart) {
    fallBoard({".", "."});
    groups({{{kRed}}});
    refillTops({1});
    startLevel();
    step();
    Item* first = item(0, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetDisplayNode()->getPositionY(), 1200.f);
    EXPECT_EQ(first->GetDisplayNode()->getPositionX(), 0.f);
    EXPECT_TRUE(first->entering);
    EXPECT_EQ(first->GetDisplayNode()->getLocalZOrder(), first->get_BaseDrawOrder() + 2);  // above every row

    step();
    Item* second = item(0, 1);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetDisplayNode()->getPositionY(), 1300.f);
    EXPECT_EQ(first->GetDisplayNode()->getLocalZOrder(), first->get_BaseDrawOrder() + 0);  // its new row
    settle();

    removeItem(0, 0);
    step();  // the landed cube drops; the new one starts at the spawn height
    EXPECT_EQ(item(0, 1)->GetDisplayNode()->getPositionY(), 1200.f);
    settle();
    expectAtRest();
}

// A cube that lands after falling from the spawn height arrives at the
// speed cap and bounces 24 points high for 0.12 s, then rests on its cell.
TEST_F(FallRefill, CubeBouncesOnLandingAtFullSpeed) {
    fallBoard({"."});
    groups({{{kGreen}}});
    refillTops({1});
    startLevel();
    step();
    Item* green = item(0, 0);
    ASSERT_NE(green, nullptr);
    engine::Node* node = green->GetDisplayNode();
    while (green->get_FallAnimation()->get_Active()) step();
    EXPECT_TRUE(green->get_FallAnimation()->get_AtMaxSpeed());
    ASSERT_NE(node->getActionByTag(BounceOnFall::kBounceTag), nullptr);

    float highest = 0.f;
    int framesUp = 0;
    while (node->getActionByTag(BounceOnFall::kBounceTag)) {
        step();
        highest = std::max(highest, node->getPositionY());
        if (node->getPositionY() > 0.f) ++framesUp;
    }
    EXPECT_NEAR(highest, 24.f, 1.f);  // sampled at whole frames
    EXPECT_LE(highest, 24.001f);
    EXPECT_GE(framesUp, 12);  // 0.12 s up and down, then a third as high
    EXPECT_EQ(node->getPositionY(), 0.f);
}

// Items without a fall listener (power-ups) land without a bounce.
TEST_F(FallRefill, SpecialItemLandsWithoutBounce) {
    fallBoard({"S", "."});
    startLevel();
    Item* special = item(0, 1);
    settle();
    EXPECT_EQ(item(0, 0), special);
    EXPECT_EQ(special->GetDisplayNode()->getNumberOfRunningActions(), 0);
    EXPECT_EQ(special->GetDisplayNode()->getPositionY(), 0.f);
}

}  // namespace
