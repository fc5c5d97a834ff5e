// Leaving the board for the goal panel: timing, size on arrival, counters.
#include "tests/board/BoardFixture.h"

#include "game/board/SpriteBasedItem.h"

namespace {

// An obstacle that flies its model straight to the panel (collect style 3).
class StraightFlyer : public SpriteBasedItem {
public:
    StraightFlyer() { sprite->addChild(engine::Sprite::create()); }
    ItemType GetItemType() override { return ItemType::Duck; }
    bool CanBeCollectedWithAnimation() override { return true; }
    int GetCollectItem() override {
        SpriteBasedItem::GetCollectItem();
        return CollectModelStraight;
    }
};

class ItemGoalFlight : public BoardFixture {
protected:
    // 4 columns x 8 rows with a red cube at column 3, row 7.
    void BoardWithCubeAtThreeSeven() {
        // clang-format off
        board({".  .  .  R",
               ".  .  .  .",
               ".  .  .  .",
               ".  .  .  .",
               ".  .  .  .",
               ".  .  .  .",
               ".  .  .  .",
               ".  .  .  ."});
        // clang-format on
    }
    engine::Node* FlyingCopy() const {
        for (const auto& child : layoutRoot->getChildren()) {
            if (child.get() != boardNode.get()) return child.get();
        }
        return nullptr;
    }
};

TEST_F(ItemGoalFlight, StandardFlightTime) {
    EXPECT_NEAR(Item::StandardFlightTime(3, 7), 0.445f, 1e-5f);
    EXPECT_NEAR(Item::StandardFlightTime(0, 0), 0.4f + 0.365f + 0.33f, 1e-5f);
}

// The arc from column 3, row 7 lasts 0.445 s: the goal drops on the 27th
// frame, not before. While the cube flies, the level already counts it as
// done and the board counts as busy.
TEST_F(ItemGoalFlight, ArcFromColumnThreeRowSevenArrivesAfterItsTime) {
    BoardWithCubeAtThreeSeven();
    level->AddGoal(Goal("redcubegoal", 1));
    goalIcon(ItemType::SolidRed, {360, 1200});
    engine::Ptr<Item> red(item(3, 7));
    red->StartCollect();

    EXPECT_TRUE(red->get_Removed());
    EXPECT_EQ(level->get_Goals()[0].Count, 1);
    EXPECT_EQ(level->GetFlyingToGoal(ItemType::SolidRed), 1);
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::SolidRed), 0);
    EXPECT_TRUE(level->IsGoalsCompleted());
    EXPECT_EQ(falls().get_StatAnimations(), 1);
    EXPECT_TRUE(falls().AreThereActiveAnimations());
    ASSERT_NE(FlyingCopy(), nullptr);

    step(26);  // 0.433 s
    EXPECT_EQ(level->get_Goals()[0].Count, 1);
    EXPECT_EQ(panel.goalFx[0], 0);
    EXPECT_EQ(played("sound/goal.wav"), 0);
    step();  // 0.45 s
    EXPECT_EQ(level->get_Goals()[0].Count, 0);
    EXPECT_TRUE(level->goalsCompleted);
    EXPECT_EQ(level->GetFlyingToGoal(ItemType::SolidRed), 0);
    EXPECT_EQ(falls().get_StatAnimations(), 0);
    EXPECT_EQ(panel.goalFx[0], 1);
    EXPECT_EQ(panel.shownCounts[0], 0);
    EXPECT_EQ(played("sound/goal.wav"), 1);
    EXPECT_EQ(FlyingCopy(), nullptr);
}

// The panel reports the icon's width, not a scale: the copy must end at the
// icon's displayed size (width / the copy's own width), not ~70 times larger.
TEST_F(ItemGoalFlight, CopyEndsAtTheIconsDisplayedSize) {
    BoardWithCubeAtThreeSeven();
    boardNode->setScale(0.77f);
    level->AddGoal(Goal("redcubegoal", 3));
    goalIcon(ItemType::SolidRed, {360, 1200}, 70.f);
    item(3, 7)->StartCollect();
    engine::Ptr<engine::Node> copy(FlyingCopy());  // held: it leaves the tree on arrival
    ASSERT_TRUE(copy);
    EXPECT_NEAR(copy->getScale(), 0.77f, 1e-5f);  // starts at the cube's on-screen size
    EXPECT_EQ(copy->getLocalZOrder(), 10);
    const float copyWidth = copy->getContentSize().width;
    ASSERT_GT(copyWidth, 0.f);
    step(27);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_NEAR(copy->getScale(), 70.f / copyWidth, 1e-3f);
    EXPECT_NEAR(copy->getPositionX(), 360.f, 1e-2f);
    EXPECT_NEAR(copy->getPositionY(), 1200.f, 1e-2f);
}

// The copy starts where the cube is on screen, in the layout root's space.
TEST_F(ItemGoalFlight, CopyStartsAtTheCubeInLayoutSpace) {
    BoardWithCubeAtThreeSeven();
    boardNode->setScale(0.5f);
    boardNode->setPosition(40.f, 60.f);
    level->AddGoal(Goal("redcubegoal", 3));
    goalIcon(ItemType::SolidRed, {360, 1200});
    item(3, 7)->StartCollect();
    engine::Node* copy = FlyingCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->getPositionX(), 40.f + 300.f * 0.5f, 1e-3f);
    EXPECT_NEAR(copy->getPositionY(), 60.f + 700.f * 0.5f, 1e-3f);
}

// Straight flight: t = distance / 100 * 0.07 s, sine ease-out, the model
// moved out of the item into the copy.
TEST_F(ItemGoalFlight, StraightFlightTakesItsDistanceTime) {
    board({"D"}, [](const std::string&) { return engine::make<StraightFlyer>(); });
    level->AddGoal(Goal("duckgoal", 1));
    goalIcon(ItemType::Duck, {0, 600});  // 600 units straight up: t = 0.42 s
    engine::Ptr<Item> duck(item(0, 0));
    auto* duckSprite = static_cast<engine::Sprite*>(duck->GetDisplayNode());
    duck->StartCollect();
    EXPECT_TRUE(duckSprite->getChildren().empty());
    engine::Node* copy = FlyingCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getChildren().size(), 1u);
    step(25);  // 0.4167 s
    EXPECT_EQ(level->get_Goals()[0].Count, 1);
    step();
    EXPECT_EQ(level->get_Goals()[0].Count, 0);
    EXPECT_EQ(falls().get_StatAnimations(), 0);
}

// A kind without an icon (or an item without a picture) cannot fly; the
// counters GetCollectItem raised must still come down, or the level never
// counts as quiet again.
TEST_F(ItemGoalFlight, NoIconCountsAtOnceAndLowersCounters) {
    board({"R"});
    level->AddGoal(Goal("redcubegoal", 2));
    item(0, 0)->StartCollect();
    EXPECT_EQ(level->get_Goals()[0].Count, 1);
    EXPECT_EQ(falls().get_StatAnimations(), 0);
    EXPECT_EQ(level->GetFlyingToGoal(ItemType::SolidRed), 0);
    EXPECT_FALSE(falls().AreThereActiveAnimations());
    EXPECT_EQ(FlyingCopy(), nullptr);
}

// Goal collection through the grid: a cube of a goal colour flies, a cube of
// another colour explodes in place; both leave the cell empty.
TEST_F(ItemGoalFlight, ExplodeCellCollectsOrExplodes) {
    board({"R  B"});
    level->AddGoal(Goal("redcubegoal", 5));
    goalIcon(ItemType::SolidRed, {360, 1200});
    EXPECT_TRUE(grid->ExplodeCell(cell(0, 0), nullptr));
    EXPECT_TRUE(grid->ExplodeCell(cell(1, 0), nullptr));
    EXPECT_EQ(normalized({".  ."}), picture());
    EXPECT_EQ(level->GetFlyingToGoal(ItemType::SolidRed), 1);
    EXPECT_EQ(level->explosionCount, 2);
    // The blue cube's burst plays on the board node.
    EXPECT_NE(boardNode->getChildByName("particle/solidBlue.csb"), nullptr);
    step(66);  // the arc from column 0, row 0 takes 1.095 s
    EXPECT_EQ(level->get_Goals()[0].Count, 4);
}

}  // namespace
