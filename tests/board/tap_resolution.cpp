#include "tests/board/tap_fixture.h"

namespace {

class TapResolution : public TapFixture {};

// Taps that do nothing cost nothing: a lone cube, a falling cube and an
// obstacle without a group shake, and no move, turn or score is counted.
TEST_F(TapResolution, WrongMovesCostNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        bool falling;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"lone cube", {"R  B", "B  R"}, false, {"R  B", "B  R"}},
        {"falling cube", {"R  R", "B  Y"}, true, {"R  R", "B  Y"}},
        {"obstacle", {"C2  R", "B   Y"}, false, {"?  R", "B  Y"}},
    };
    for (const Case& c : cases) {
        SetUp();
        playedSounds.clear();
        play(c.picture);
        if (c.falling) item(0, 1)->falling = true;
        tap(0, 1);
        EXPECT_EQ(level->movesUsed, 0) << c.what;
        EXPECT_EQ(level->turnNumber, 0) << c.what;
        EXPECT_EQ(score(), 0) << c.what;
        EXPECT_EQ(played("sound/wrongClick.wav"), 1) << c.what;
        EXPECT_TRUE(shaking(0, 1)) << c.what;
        EXPECT_EQ(picture(), c.shown) << c.what;
        TearDown();
    }
}

// A group tap is one move and clears exactly its cells at once; the items
// above fall in the following frames and the board comes back to rest.
TEST_F(TapResolution, GroupTapCountsOneMoveAndClearsItsCells) {
    // clang-format off
    play({"B  Y  G",
          "R  R  G",
          "R  B  Y"});
    // clang-format on
    tap(0, 0);
    EXPECT_EQ(level->movesUsed, 1);
    // clang-format off
    EXPECT_EQ(picture(), normalized({"B  Y  G",
                                     ".  .  G",
                                     ".  B  Y"}));
    // clang-format on
    EXPECT_EQ(score(), 30);
    EXPECT_EQ(played("sound/blockExplode.wav"), 1);
    ASSERT_TRUE(settle());
    // clang-format off
    EXPECT_EQ(picture(), normalized({".  .  G",
                                     ".  Y  G",
                                     "B  B  Y"}));
    // clang-format on
    EXPECT_EQ(level->movesUsed, 1);
    expectAtRest();
}

// Cubes of a goal colour fly to the goal icon and the goal drops when each
// arrives; without an icon it drops at once. Either way it counts as met
// from the tap on.
TEST_F(TapResolution, GoalCubesLowerTheGoal) {
    for (bool icon : {true, false}) {
        SetUp();
        panel.icons.clear();
        level->AddGoal(Goal("redcubegoal", 5));
        if (icon) goalIcon(ItemType::SolidRed, {300.f, 1200.f});
        // clang-format off
        play({"R  B",
              "R  R"});
        // clang-format on
        tap(0, 0);
        EXPECT_EQ(level->get_Goals()[0].Count, icon ? 5 : 2) << icon;
        EXPECT_EQ(level->GetFlyingToGoal(ItemType::SolidRed), icon ? 3 : 0) << icon;
        ASSERT_TRUE(settle());
        EXPECT_EQ(level->get_Goals()[0].Count, 2) << icon;
        expectAtRest();
        TearDown();
    }
}

// Five cubes leave a power-up in the tapped cell; the other cubes fly into
// it, which refuses taps until they arrive; the goal drops by five at once.
TEST_F(TapResolution, FiveCubesLeaveAPowerUpInTheTappedCell) {
    registerPowerUp(ItemType::Rocket);
    level->AddGoal(Goal("redcubegoal", 20));
    // clang-format off
    play({"R  R  R",
          "R  Y  R",
          "B  B  B"});
    // clang-format on
    tap(0, 1);
    auto* rocket = dynamic_cast<standin::PowerUp*>(item(0, 1));
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->kind, ItemType::Rocket);
    EXPECT_EQ(rocket->get_CurrentCell(), cell(0, 1));
    EXPECT_EQ(level->get_Goals()[0].Count, 15);
    EXPECT_EQ(played("sound/specialItemCreate.wav"), 1);
    EXPECT_EQ(score(), 50);
    EXPECT_TRUE(TapListener::IsTapRefused());  // cubes are merging
    engine::Touch touch;
    touch.location = boardNode->convertToWorldSpace({100.f, 0.f});
    EXPECT_EQ(TapListener::GetTouchedCell(touch), nullptr);

    ASSERT_TRUE(settle());
    // clang-format off
    EXPECT_EQ(picture(), normalized({".  .  .",
                                     "?  Y  .",
                                     "B  B  B"}));
    // clang-format on
    EXPECT_EQ(item(0, 1), rocket);
    expectAtRest();
    EXPECT_EQ(TapListener::GetTouchedCell(touch), cell(1, 0));
}

// Without a class for the power-up the tapped cell stays empty, and the
// rest of the blast happens as usual.
TEST_F(TapResolution, PowerUpWithoutClassLeavesTheCellEmpty) {
    builder->get_Factory().Unregister(ItemType::Rocket);
    level->AddGoal(Goal("redcubegoal", 20));
    // clang-format off
    play({"R  R  R",
          "R  Y  R",
          "B  B  B"});
    // clang-format on
    tap(0, 1);
    EXPECT_EQ(level->get_Goals()[0].Count, 15);
    EXPECT_EQ(played("sound/specialItemCreate.wav"), 0);
    ASSERT_TRUE(settle());
    // clang-format off
    EXPECT_EQ(picture(), normalized({".  .  .",
                                     ".  Y  .",
                                     "B  B  B"}));
    // clang-format on
    expectAtRest();
}

// Every bubble under the group pops: the bubble goal drops by their number,
// the group's one score rises by 500 each, and the pop sounds once.
TEST_F(TapResolution, BubblesUnderTheGroupPop) {
    level->AddGoal(Goal("bubblegoal", 5));
    // clang-format off
    play({"R+b  R+b  B",
          "R   Y   B+b"});
    // clang-format on
    tap(0, 0);
    // clang-format off
    EXPECT_EQ(picture(), normalized({".  .  B",
                                     ".  Y  B+b"}));
    // clang-format on
    EXPECT_EQ(level->get_Goals()[0].Count, 3);
    EXPECT_EQ(score(), 30 + 2 * 500);
    EXPECT_EQ(played("sound/bubbleX.wav"), 1);
}

// An obstacle touched by two cubes of one blast loses one layer, not two,
// and its own score is not raised on the side.
TEST_F(TapResolution, NeighbourLosesOneLayerPerBlast) {
    // clang-format off
    play({"R  R   B",
          "R  C3  B",
          "B  Y   B"});
    // clang-format on
    tap(0, 1);
    auto* crate = dynamic_cast<standin::Layered*>(item(1, 1));
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->layers, 2);
    EXPECT_TRUE(crate->raisesScore);
    EXPECT_EQ(score(), 30);
    // Hit in this frame already: a tap on it now is refused.
    tap(1, 1);
    EXPECT_EQ(crate->layers, 2);
    EXPECT_EQ(level->movesUsed, 1);
}

// A neighbour that the blast destroys adds its score to the group's single
// floating score instead of raising its own as well.
TEST_F(TapResolution, DestroyedNeighbourScoresWithTheGroup) {
    // clang-format off
    play({"R  C1  B",
          "R  Y   B"});
    // clang-format on
    tap(0, 0);
    // clang-format off
    EXPECT_EQ(picture(), normalized({".  .  B",
                                     ".  Y  B"}));
    // clang-format on
    EXPECT_EQ(score(), 20 + 50);
}

// A tapped power-up is one move and fires (leaves its cell); the level
// hears that the explosion pass and the touch are over.
TEST_F(TapResolution, TappedPowerUpFires) {
    // clang-format off
    play({"X  R",
          "B  Y"});
    // clang-format on
    tap(0, 1);
    EXPECT_EQ(level->movesUsed, 1);
    EXPECT_FALSE(cell(0, 1)->get_HasItem());
    EXPECT_EQ(played("sound/wrongClick.wav"), 0);
}

// A tap is refused while taps are blocked, mechanic animations run, the
// moves are used up, the goals are met, or no level is active.
TEST_F(TapResolution, TapRefusedWhileBlocked) {
    struct Case {
        const char* what;
        std::function<void()> block;
    };
    const std::vector<Case> cases = {
        {"taps blocked", [] { TapListener::IncreaseBlockRequest(); }},
        {"mechanic animation", [this] { falls().IncreaseMechanicAnimation(); }},
        {"moves used up", [this] { level->movesUsed = level->moveCount; }},
        {"goals met", [this] { level->get_Goals()[0].Count = 0; }},
        {"no level", [] { LevelBuilder::set_ActiveLevel(nullptr); }},
    };
    for (const Case& c : cases) {
        SetUp();
        level->AddGoal(Goal("bluecubegoal", 3));
        play({"R  R"});
        engine::Touch touch;
        touch.location = boardNode->convertToWorldSpace({0.f, 0.f});
        ASSERT_EQ(TapListener::GetTouchedCell(touch), cell(0, 0)) << c.what;
        c.block();
        EXPECT_EQ(TapListener::GetTouchedCell(touch), nullptr) << c.what;
        if (std::string(c.what) == "mechanic animation") falls().DecreaseMechanicAnimation();
        TearDown();
    }
}

}  // namespace
