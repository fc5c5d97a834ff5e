// Cubes flying into a collector, and into a newly made power-up.
#include "tests/board/BoardFixture.h"

#include "game/board/CollectorItem.h"

namespace {

// A collector that counts what it is told.
class CountingCollector : public CollectorItem {
public:
    ItemType GetItemType() override { return ItemType::Blaster; }
    void StartCollectingItem() override { ++started; }
    void OnItemCollectCompleted() override { ++completed; }
    bool IsAvailable() override { return started < capacity; }
    engine::Vec2 GetCollectingPosition() override { return {0.f, 500.f}; }
    int started = 0;
    int completed = 0;
    int capacity = 10;
};

class ItemCollectorFlight : public BoardFixture {
protected:
    engine::Ptr<CountingCollector> Blaster(MatchType colour, int order = 0) {
        auto blaster = engine::make<CountingCollector>();
        blaster->colour = colour;
        blaster->order = order;
        blaster->launchId = CollectorItemsController::getInstance().get_Blasters().Register(blaster.get());
        return blaster;
    }
};

// A cube of a collected colour flies to the collector: it is told at the
// start and on arrival, after min(d / 100 * 0.12, 0.5) s.
TEST_F(ItemCollectorFlight, CubeFliesToTheBlasterOfItsColour) {
    board({"R  B"});
    auto blaster = Blaster(MatchType::Red);
    EXPECT_TRUE(grid->ExplodeCell(cell(0, 0), nullptr));
    EXPECT_EQ(blaster->started, 1);
    EXPECT_EQ(blaster->completed, 0);
    step(29);  // 500 units: min(0.6, 0.5) = 0.5 s
    EXPECT_EQ(blaster->completed, 0);
    step();
    EXPECT_EQ(blaster->completed, 1);
    EXPECT_EQ(normalized({".  B"}), picture());
}

// A goal for the colour wins over a collector (the goal is asked first).
TEST_F(ItemCollectorFlight, GoalComesBeforeTheCollector) {
    board({"R"});
    auto blaster = Blaster(MatchType::Red);
    level->AddGoal(Goal("redcubegoal", 3));
    grid->ExplodeCell(cell(0, 0), nullptr);
    EXPECT_EQ(blaster->started, 0);
    EXPECT_EQ(level->get_Goals()[0].Count, 2);  // no icon on the panel: counted at once
}

// Immediately: the collector counts the cube at once, nothing flies.
TEST_F(ItemCollectorFlight, ImmediateCollectionCompletesAtOnce) {
    board({"R"});
    auto blaster = Blaster(MatchType::Red);
    item(0, 0)->StartCollectToItem(cell(0, 0), true);
    EXPECT_EQ(blaster->started, 1);
    EXPECT_EQ(blaster->completed, 1);
    EXPECT_EQ(layoutRoot->getChildren().size(), 1u);  // only the board
}

// With no collector of the colour the cube goes to the goal panel instead.
TEST_F(ItemCollectorFlight, NoCollectorFallsBackToTheGoal) {
    board({"R"});
    auto blaster = Blaster(MatchType::Blue);
    level->AddGoal(Goal("redcubegoal", 3));
    item(0, 0)->StartCollectToItem(cell(0, 0), false);
    EXPECT_EQ(blaster->started, 0);
    EXPECT_EQ(level->get_Goals()[0].Count, 2);  // no icon: counted at once
}

// Cubes go to the lowest order until it is full, counting cubes in flight.
TEST_F(ItemCollectorFlight, FullCollectorHandsOverToTheNextOrder) {
    board({"R  R  R"});
    auto first = Blaster(MatchType::Red, 1);
    auto second = Blaster(MatchType::Red, 2);
    first->capacity = 2;
    for (int x = 0; x < 3; ++x) grid->ExplodeCell(cell(x, 0), nullptr);
    EXPECT_EQ(first->started, 2);
    EXPECT_EQ(second->started, 1);
}

// Merging into a new power-up holds taps and falls from the call on (the
// fall manager runs before the actions next frame), and lets go after 0.3 s.
TEST_F(ItemCollectorFlight, MergeIntoPowerUpHoldsTheBoardFor300ms) {
    board({"R  R"});
    engine::Ptr<SolidColorItem> mover(cube(1, 0));
    cell(1, 0)->set_CurrentItem(nullptr);  // the blast empties the cell first
    mover->MoveToSpecialItem(cell(0, 0));
    EXPECT_EQ(falls().get_MechanicAnimations(), 1);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 1);
    EXPECT_TRUE(mover->highlightSprite->isVisible());
    EXPECT_GE(mover->sprite->getLocalZOrder(), 1600);
    step(17);
    EXPECT_FALSE(mover->get_Removed());
    step(1);  // 0.3 s
    EXPECT_TRUE(mover->get_Removed());
    EXPECT_EQ(falls().get_MechanicAnimations(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_EQ(mover->sprite->getParent(), nullptr);
    EXPECT_EQ(mover->highlightSprite->getParent(), nullptr);
}

// A cube merging into a power-up whose colour a blaster collects is counted
// by the blaster on arrival.
TEST_F(ItemCollectorFlight, MergeFeedsAnActiveCollector) {
    board({"R  R"});
    auto blaster = Blaster(MatchType::Red);
    engine::Ptr<SolidColorItem> mover(cube(1, 0));
    cell(1, 0)->set_CurrentItem(nullptr);
    mover->MoveToSpecialItem(cell(0, 0));
    step(18);
    EXPECT_EQ(blaster->started, 1);
    EXPECT_EQ(blaster->completed, 1);
}

}  // namespace
