// Goals, moves and the level's counters and listeners.
#include "game/board/IExplodeAware.h"
#include "game/board/ITouchAware.h"
#include "tests/turn/fall_fixture.h"

namespace {

class LevelGoals : public FallFixture {};

struct GoalNameCase {
    const char* name;
    ItemType kind;
    int order;
};

class GoalNames : public ::testing::TestWithParam<GoalNameCase> {};

// Names are matched after lowering; several names share a kind; unknown
// names make no kind and sort like cubes.
TEST_P(GoalNames, KindAndOrder) {
    const Goal goal(GetParam().name, 7);
    EXPECT_EQ(goal.Type, GetParam().kind);
    EXPECT_EQ(goal.displayOrder, GetParam().order);
    EXPECT_EQ(goal.Count, 7);
    EXPECT_EQ(goal.initialCount, 7);
}

INSTANTIATE_TEST_SUITE_P(Table, GoalNames,
                         ::testing::Values(GoalNameCase{"DuckGoal", ItemType::Duck, 5},
                                           GoalNameCase{"ORANGECUBEGOAL", ItemType::SolidOrange, 100},
                                           GoalNameCase{"framegoal", ItemType::Frame, 56},
                                           GoalNameCase{"colorcrategoal", ItemType::ColoredCrate, 55},
                                           GoalNameCase{"pumpkingoal", ItemType::Watermelon, 50},
                                           GoalNameCase{"toastergoal", ItemType::Bird, 50},
                                           GoalNameCase{"shelfgoal", ItemType::Billboard, 50},
                                           GoalNameCase{"bubblegoal", ItemType::Bubble, 10},
                                           GoalNameCase{"giantpinatagoal", ItemType::GiantPinata, 1},
                                           GoalNameCase{"wallgoal", ItemType::None, 100},
                                           GoalNameCase{"", ItemType::None, 100}));

// The count never goes below 0; the text form names kind and count.
TEST(GoalCount, ClampsAtZeroAndPrints) {
    Goal goal("crategoal", 2);
    goal.Decrease(5);
    EXPECT_EQ(goal.Count, 0);
    goal.Increase(3);
    EXPECT_EQ(goal.Count, 3);
    EXPECT_EQ(goal.initialCount, 2);
    EXPECT_EQ(goal.ToString(), "[Goal: Type=" + std::to_string(ItemTypeIndex(ItemType::Crate)) + ", Count=3]");
    EXPECT_EQ(Goal("redcubegoal", -4).Count, 0);
}

// Icons: cubes in colour order, shared pictures, nothing for other kinds.
TEST(GoalIcons, FileNames) {
    for (int colour = 0; colour < 6; ++colour) {
        EXPECT_EQ(Goal::GetFileName(MatchTypeAsItemType(static_cast<MatchType>(colour))),
                  "image/play/solidcolor" + std::to_string(colour + 1) + ".png");
    }
    EXPECT_EQ(Goal::GetFileName(ItemType::Bird), "image/play/birdhouse/birdgoal.png");
    EXPECT_EQ(Goal::GetFileName(ItemType::BirdHouse), "image/play/birdhouse/birdgoal.png");
    EXPECT_EQ(Goal::GetFileName(ItemType::ColoredSoda), "image/play/bottleall.png");
    EXPECT_EQ(Goal::GetFileName(ItemType::DoubleDiscoBall), "image/play/earthmul.png");
    EXPECT_EQ(Goal::GetFileName(ItemType::Gift), "image/play/gift/gift2.png");
    EXPECT_EQ(Goal::GetFileName(ItemType::Wall), "");
    EXPECT_EQ(Goal::GetFileName(ItemType::None), "");
}

// The panel order: highest display order first, equal orders as added.
TEST_F(LevelGoals, SortedByDisplayOrder) {
    level->SetGoals({Goal("duckgoal", 1), Goal("soapgoal", 1), Goal("bluecubegoal", 1), Goal("bubblegoal", 0),
                     Goal("redcubegoal", 1)});
    std::vector<ItemType> kinds;
    for (const Goal& goal : level->get_Goals()) kinds.push_back(goal.Type);
    EXPECT_EQ(kinds, (std::vector<ItemType>{ItemType::SolidBlue, ItemType::SolidRed, ItemType::Soap, ItemType::Bubble,
                                            ItemType::Duck}));
}

// A move shows the moves left; the last allowed move blocks taps; a
// continue gives five more and lifts only the block the last move raised.
TEST_F(LevelGoals, LastMoveBlocksTapsUntilContinue) {
    fallBoard({"R"});
    level->moveCount = 2;
    level->IncreaseMoveCount();
    EXPECT_EQ(screen.movesLeft, 1);
    EXPECT_EQ(level->turnNumber, 1);
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
    level->IncreaseMoveCount();
    EXPECT_EQ(screen.movesLeft, 0);
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);

    TapListener::IncreaseBlockRequest();  // someone else's reason
    level->ContinueLevel();
    EXPECT_EQ(level->moveCount, 7);
    EXPECT_EQ(screen.movesLeft, 5);
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);
    level->ContinueLevel();  // no block of its own left to lift
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);
    EXPECT_EQ(level->moveCount, 12);

    level->IncreaseTurnNo();
    EXPECT_EQ(level->turnNumber, 3);
    EXPECT_EQ(level->movesUsed, 2);
}

// Each collected item lowers every goal of its kind and the panel shows
// it; the last one wins once: flag, moves left then, one tap block.
TEST_F(LevelGoals, DecreaseGoalWinsOnce) {
    fallBoard({"R"});
    goalIcon(ItemType::SolidRed, {100, 1200});
    goalIcon(ItemType::Crate, {300, 1200});
    level->SetGoals({Goal("redcubegoal", 2), Goal("crategoal", 1), Goal("redcubegoal", 1)});
    level->moveCount = 10;
    level->IncreaseMoveCount();
    level->IncreaseMoveCount();

    level->DecreaseGoal(ItemType::SolidRed, false);
    EXPECT_EQ(level->get_Goals()[0].Count, 1);
    EXPECT_EQ(level->get_Goals()[1].Count, 0);  // two goals of one kind both drop
    EXPECT_EQ(panel.shownCounts[0], 0);
    EXPECT_FALSE(level->goalsCompleted);
    level->DecreaseGoal(ItemType::Crate, true);
    EXPECT_EQ(panel.shownCounts[1], 0);
    EXPECT_FALSE(level->goalsCompleted);
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);

    level->DecreaseGoal(ItemType::SolidRed, false);
    EXPECT_TRUE(level->goalsCompleted);
    EXPECT_EQ(level->movesLeftAtCompletion, 8);
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);

    level->DecreaseGoal(ItemType::SolidRed, false);
    for (const Goal& goal : level->get_Goals()) EXPECT_EQ(goal.Count, 0);
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);  // no second win
}

// Items already flying to the panel count as collected; collecting more
// once every count is 0 blocks taps.
TEST_F(LevelGoals, FlyingItemsCountAsDone) {
    level->AddGoal(Goal("crategoal", 3));
    level->AddGoal(Goal("bluecubegoal", 1));
    for (int i = 0; i < 3; ++i) level->IncreaseFlyingToGoal(ItemType::Crate);
    EXPECT_TRUE(level->IsGoalCompleted(ItemType::Crate));
    EXPECT_FALSE(level->IsGoalsCompleted());
    EXPECT_TRUE(level->CanBeCollected(ItemType::Crate));
    EXPECT_TRUE(level->IsGoalCompleted(ItemType::Duck));  // no such goal
    EXPECT_FALSE(level->CanBeCollected(ItemType::Duck));
    level->IncreaseFlyingToGoal(ItemType::SolidBlue);
    EXPECT_TRUE(level->IsGoalsCompleted());
    EXPECT_EQ(level->get_Goals()[0].Count, 1);

    level->PreCheckDecreaseGoal(ItemType::SolidBlue);
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);  // counts are not 0 yet
    level->get_Goals()[0].Count = 0;
    level->get_Goals()[1].Count = 0;
    level->PreCheckDecreaseGoal(ItemType::SolidBlue);
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);
}

// Raising a goal shows the new count on the panel.
TEST_F(LevelGoals, IncreaseGoalShowsTheCount) {
    fallBoard({"R"});
    goalIcon(ItemType::Jelly, {0, 0});
    level->AddGoal(Goal("jellygoal", 0));
    level->IncreaseGoal(ItemType::Jelly);
    level->IncreaseGoal(ItemType::Jelly);
    EXPECT_EQ(level->get_Goals()[0].Count, 2);
    EXPECT_EQ(panel.shownCounts[0], 2);
}

// A goal whose kind the starting board already covers stops that kind's
// refill as soon as the goal exists, not at the first later event.
TEST_F(LevelGoals, GoalCoveredByTheStartingBoardStopsRefill) {
    fallBoard({"D  D  R"});
    groups({{{42, kRed}}});  // a duck and a red cube
    EXPECT_FALSE(level->IsRefillStopped(ItemType::Duck));
    level->AddGoal(Goal("duckgoal", 2));
    EXPECT_TRUE(level->IsRefillStopped(ItemType::Duck));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(level->get_Groups().Find(groupNo(1))->GetItemDescription().type, ItemType::SolidRed);
    }
    EXPECT_EQ(level->CanGenerateCount(ItemType::Duck), 0);
    EXPECT_EQ(level->CanGenerateCount(ItemType::Balloon), -1);
}

// The bubbles still to appear for the fish: the first bubble goal's start
// count minus the bubbles added so far.
TEST_F(LevelGoals, LeftBubbleCount) {
    EXPECT_EQ(level->LeftBubbleCount(), 0);
    fallBoard({"R+b  B+b  G"});
    level->AddGoal(Goal("bubblegoal", 5));
    EXPECT_EQ(level->LeftBubbleCount(), 3);
}

class RecordingListener : public ITouchAware, public IExplodeAware {
public:
    RecordingListener(std::vector<std::string>& log_, std::string name_) : log(log_), name(std::move(name_)) {}
    void TouchOccured() override { log.push_back(name + " touch"); }
    void ExplosionOccured(int movesLeft) override { log.push_back(name + " explode " + std::to_string(movesLeft)); }
    std::vector<std::string>& log;
    std::string name;
};

// Listeners hear taps and explosion passes in the order they were added,
// each once; a cleared entry is skipped.
TEST_F(LevelGoals, ListenersInOrder) {
    std::vector<std::string> log;
    RecordingListener first(log, "a"), second(log, "b"), third(log, "c");
    for (RecordingListener* listener : {&first, &second, &third}) {
        level->AddTouchListener(listener);
        level->AddExplodeListener(listener);
    }
    level->AddTouchListener(&first);
    level->RemoveTouchListener(&second);
    level->RemoveExplodeListener(&third);
    level->moveCount = 10;
    level->movesUsed = 3;
    level->TouchOccured();
    level->ExplodeEnded();
    EXPECT_EQ(log, (std::vector<std::string>{"a touch", "c touch", "a explode 7", "b explode 7"}));
}

// Only real colours are remembered as seen, each once, in colour order.
TEST_F(LevelGoals, ColoursSeen) {
    level->AddColourSeen(MatchType::Green);
    level->AddColourSeen(MatchType::None);
    level->AddColourSeen(MatchType::Yellow);
    level->AddColourSeen(MatchType::Green);
    EXPECT_EQ(level->get_ColoursSeen(), (std::set<MatchType>{MatchType::Yellow, MatchType::Green}));
}

}  // namespace
