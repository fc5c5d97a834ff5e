// Obstacles played through the sim: what hits each kind, its layers going,
// its goal dropping, what it leaves behind and whether it falls; the score
// of a blast with bubbles and destroyed neighbours; the end-of-level bonus;
// the shuffle of a stuck board. No case refills (emptied cells stay
// empty), so every board is exact; after every tap the board's counters
// must be back at rest.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/play/ReplayTable.h"

namespace {

using replaytable::CaseName;
using replaytable::ReplayCase;
using replaytable::RunCase;

class ObstacleHit : public ::testing::TestWithParam<ReplayCase> {};
class ObstacleRelease : public ::testing::TestWithParam<ReplayCase> {};
class ObstacleFall : public ::testing::TestWithParam<ReplayCase> {};
class BlastScore : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ObstacleHit, Replay) { RunCase(GetParam()); }
TEST_P(ObstacleRelease, Replay) { RunCase(GetParam()); }
TEST_P(ObstacleFall, Replay) { RunCase(GetParam()); }
TEST_P(BlastScore, Replay) { RunCase(GetParam()); }

// Guards against an obstacle hit by what must not hit it (a cube of another
// colour, any match for the power-up-only kinds), one that loses more than
// one layer to one blast however many of its cubes touch it, and a goal
// that drops before the obstacle is gone.
const ReplayCase kObstacleHit[] = {
    // Two cubes of the blast touch the crate: one layer goes.
    ReplayCase{.name = "CrateLosesOneLayerPerBlast",
               .rows = {"R R B", "R C2 B"},
               .taps = {{0, 0}},
               .expected = {". . B", ". C1 B"},
               .goals = {{"crategoal", 3}},
               .goalsLeft = {3}},
    ReplayCase{.name = "CrateLastLayerGoesWithItsGoal",
               .rows = {"R R B Y", "R C1 B C1"},
               .taps = {{0, 0}},
               .expected = {". . B Y", ". . B C1"},
               .goals = {{"crategoal", 2}},
               .goalsLeft = {1}},
    ReplayCase{.name = "CrateTakesAnyColour",
               .rows = {"G G C3 Y Y"},
               .taps = {{0, 0}, {4, 0}},
               .expected = {". . C1 . ."},
               .goals = {{"crategoal", 3}},
               .goalsLeft = {3}},
    // The red crate takes the red blast; the blue one beside it does not.
    ReplayCase{.name = "ColouredCrateTakesItsColourOnly",
               .rows = {"R R cB2", "R cR2 B"},
               .taps = {{0, 0}},
               .expected = {". . cB2", ". cR1 B"},
               .goals = {{"coloredcrategoal", 5}},
               .goalsLeft = {5}},
    ReplayCase{.name = "ColouredBalloonTakesItsColourOnly",
               .rows = {"bB R R bR"},
               .taps = {{1, 0}},
               .expected = {"bB . . ."},
               .goals = {{"coloredballoongoal", 5}},
               .goalsLeft = {4}},
    ReplayCase{.name = "MetalCrateIgnoresMatchesAndBreaksToARocket",
               .rows = {"R R MC", "H G MC"},
               .taps = {{0, 1}, {0, 0}},
               .expected = {". . MC", ". . ."},
               .goals = {{"metalcrategoal", 3}},
               .goalsLeft = {2}},
    ReplayCase{.name = "PinataIgnoresMatchesAndBreaksToARocket",
               .rows = {"PI Y", "R R", "V B"},
               .taps = {{0, 1}, {0, 0}},
               .expected = {". .", ". Y", ". B"},
               .goals = {{"pinatagoal", 2}},
               .goalsLeft = {1}},
    ReplayCase{.name = "LightBulbFirstHit",
               .rows = {"R B", "R LB", "B B"},
               .taps = {{0, 1}},
               .expected = {". B", ". LB1", "B B"},
               .goals = {{"lightbulbgoal", 3}},
               .goalsLeft = {3}},
    ReplayCase{.name = "LightBulbSecondHit",
               .rows = {"R B", "R LB", "B B"},
               .taps = {{0, 1}, {0, 0}},
               .expected = {". .", ". .", ". B"},
               .goals = {{"lightbulbgoal", 3}},
               .goalsLeft = {2}},
    ReplayCase{.name = "WatermelonLosesOneHitPerBlast",
               .rows = {"G G WM Y Y"},
               .taps = {{0, 0}, {4, 0}},
               .expected = {". . WM1 . ."},
               .goals = {{"watermelongoal", 3}},
               .goalsLeft = {3}},
    ReplayCase{.name = "TowerLosesOneHitPerBlast",
               .rows = {"G G TW Y Y"},
               .taps = {{0, 0}, {4, 0}},
               .expected = {". . TW2 . ."},
               .goals = {{"hanoigoal", 3}},
               .goalsLeft = {3}},
    ReplayCase{.name = "PenguinLosesOneHitPerBlast",
               .rows = {"G G PE Y Y"},
               .taps = {{0, 0}, {4, 0}},
               .expected = {". . PE2 . ."},
               .goals = {{"penguingoal", 3}},
               .goalsLeft = {3}},
    // Power-ups hit a coloured crate whatever its colour.
    ReplayCase{.name = "RocketHitsAColouredCrateOfAnyColour",
               .rows = {"H cB2 R"},
               .taps = {{0, 0}},
               .expected = {". cB1 ."},
               .goals = {{"coloredcrategoal", 5}},
               .goalsLeft = {5}},
    // Four blasts on four sides; the fourth frees the penguin to its goal.
    ReplayCase{.name = "PenguinGoesToItsGoalOnTheFourthHit",
               .rows = {"G G Y Y Y", "R R PE B B"},
               .taps = {{0, 0}, {4, 0}, {0, 0}, {4, 0}},
               .expected = {". . . . .", ". . Y . ."},
               .goals = {{"penguingoal", 2}},
               .goalsLeft = {1}},
    // The first blast paints the egg red; a blue blast then does nothing.
    ReplayCase{.name = "EasterEggTakesOnlyItsPaintedColour",
               .rows = {"R R EG B B"},
               .taps = {{0, 0}, {4, 0}},
               .expected = {". . EG . ."},
               .goals = {{"easteregggoal", 3}},
               .goalsLeft = {3}},
    ReplayCase{.name = "EasterEggBreaksToASecondBlastOfItsColour",
               .rows = {"R R EG R R"},
               .taps = {{0, 0}, {4, 0}},
               .expected = {". . . . ."},
               .goals = {{"easteregggoal", 3}},
               .goalsLeft = {2}},
    ReplayCase{.name = "CageTakesAnyColourAndFreesItsCube",
               .rows = {"B B", "R^ B"},
               .taps = {{0, 1}},
               .expected = {". .", "R ."},
               .goals = {{"framegoal", 2}},
               .goalsLeft = {1}},
};
INSTANTIATE_TEST_SUITE_P(Replays, ObstacleHit, ::testing::ValuesIn(kObstacleHit), CaseName());

// Guards against an obstacle that leaves nothing, or the wrong thing, in
// its cell: a barrel's power-up, a gift's snow globe, a cage's inner item
// (which the blast that broke the cage must not also hit).
const ReplayCase kObstacleRelease[] = {
    ReplayCase{.name = "BarrelOfAGroupLeavesItsPowerUp",
               .rows = {"Y G Y", "R G B", "R 2 B"},
               .taps = {{0, 0}, {1, 1}, {2, 0}},
               .expected = {". . .", ". . .", "Y * Y"},
               .barrelWeights = "b:1"},
    ReplayCase{.name = "BarrelWithoutAGroupLeavesNothing",
               .rows = {"Y G Y", "R G B", "R BL B"},
               .taps = {{0, 0}, {1, 1}, {2, 0}},
               .expected = {". . .", ". . .", "Y . Y"}},
    ReplayCase{.name = "BarrelTwoHitsLeft",
               .rows = {"Y G Y", "R G B", "R 2 B"},
               .taps = {{0, 0}},
               .expected = {". G Y", ". G B", "Y BL2 B"},
               .barrelWeights = "b:1"},
    ReplayCase{.name = "GiftTurnsIntoASnowGlobe",
               .rows = {"R R GI B B"},
               .taps = {{0, 0}},
               .expected = {". . GI1 B B"},
               .goals = {{"giftgoal", 3}},
               .goalsLeft = {3}},
    ReplayCase{.name = "SnowGlobeBreaksToTheSecondHit",
               .rows = {"R R GI B B"},
               .taps = {{0, 0}, {4, 0}},
               .expected = {". . . . ."},
               .goals = {{"giftgoal", 3}},
               .goalsLeft = {2}},
    // The freed red cube is not part of the red blast that broke the cage.
    ReplayCase{.name = "CageFreesItsCubeUnhurt",
               .rows = {"R R R^ B"},
               .taps = {{0, 0}},
               .expected = {". . R B"},
               .goals = {{"redcubegoal", 9}, {"framegoal", 2}},  // the panel's order
               .goalsLeft = {7, 1}},
    ReplayCase{.name = "CageFreesItsCrateWithItsLayers",
               .rows = {"R R C2^ B"},
               .taps = {{0, 0}},
               .expected = {". . C2 B"},
               .goals = {{"framegoal", 2}, {"crategoal", 3}},
               .goalsLeft = {1, 3}},
    ReplayCase{.name = "SnapshotShowsTheCagedItem",
               .rows = {"R^ C2^ FR"},
               .taps = {},
               .expected = {"R^ C2^ FR"},
               .goals = {{"framegoal", 9}}},
};
INSTANTIATE_TEST_SUITE_P(Replays, ObstacleRelease, ::testing::ValuesIn(kObstacleRelease), CaseName());

// Guards against obstacles that fall when they must hold their column, or
// hold it when they must fall.
const ReplayCase kObstacleFall[] = {
    // The balloon beside the blast pops; the one above falls in.
    ReplayCase{.name = "BalloonPopsBesideABlastAndFalls",
               .rows = {"BA G B", "Y BA G", "R R B"},
               .taps = {{0, 0}},
               .expected = {". . B", "BA . G", "Y G B"},
               .goals = {{"balloongoal", 5}},
               .goalsLeft = {4}},
    ReplayCase{
        .name = "BarrelFallsWithItsHitsKept", .rows = {"BL B", "R R"}, .taps = {{0, 0}}, .expected = {". .", "BL2 B"}},
    ReplayCase{.name = "CrateHoldsItsColumn",
               .rows = {"Y B", "C1 G", "B H"},
               .taps = {{1, 0}},
               .expected = {"Y .", "C1 B", ". G"},
               .goals = {{"crategoal", 3}}},
    ReplayCase{.name = "HoneyFallsUntilItsFirstHit",
               .rows = {"HO B", "Y G", "B H"},
               .taps = {{1, 0}},
               .expected = {". .", "HO2 B", "Y G"},
               .goals = {{"honeygoal", 3}}},
    ReplayCase{.name = "HoneyHoldsAfterItsFirstHit",
               .rows = {"HO Y", "R R", "B G"},
               .taps = {{0, 1}},
               .expected = {"HO1 .", ". Y", "B G"},
               .goals = {{"honeygoal", 3}},
               .goalsLeft = {3}},
    ReplayCase{.name = "GiftHoldsUntilItsFirstHit",
               .rows = {"GI B", "Y G", "B H"},
               .taps = {{1, 0}},
               .expected = {"GI2 .", ". B", "Y G"},
               .goals = {{"giftgoal", 3}}},
    ReplayCase{.name = "SnowGlobeFalls",
               .rows = {"Y B", "GI G", "R R"},
               .taps = {{0, 0}},
               .expected = {". .", "Y B", "GI1 G"},
               .goals = {{"giftgoal", 3}}},
    ReplayCase{.name = "CageHoldsItsColumn",
               .rows = {"R^ G", "Y G", "B B"},
               .taps = {{0, 0}},
               .expected = {"R^ .", ". G", "Y G"},
               .goals = {{"framegoal", 3}}},
    ReplayCase{.name = "FreedCubeFalls",
               .rows = {"R^ Y", "B B"},
               .taps = {{0, 0}},
               .expected = {". .", "R Y"},
               .goals = {{"framegoal", 3}}},
};
INSTANTIATE_TEST_SUITE_P(Replays, ObstacleFall, ::testing::ValuesIn(kObstacleFall), CaseName());

// Guards against a blast that forgets the 500 of a popped bubble or of a
// destroyed neighbour, or counts a hit crate that stays as destroyed; and
// against an end-of-level bonus that makes the wrong number of rockets.
const ReplayCase kBlastScore[] = {
    ReplayCase{.name = "BlastScoresCubesOnly",
               .rows = {"R R B Y"},
               .taps = {{0, 0}},
               .expected = {". . B Y"},
               .score = 2 * 10},
    ReplayCase{.name = "BlastScoresItsBubbles",
               .rows = {"R+b R+b R B"},
               .taps = {{0, 0}},
               .expected = {". . . B"},
               .score = 3 * 10 + 2 * 500},
    ReplayCase{.name = "BlastScoresTheNeighbourItDestroys",
               .rows = {"R R C1 C1"},
               .taps = {{0, 0}},
               .expected = {". . . C1"},
               .goals = {{"crategoal", 2}},
               .goalsLeft = {1},
               .score = 2 * 10 + 500},
    // A crate scores when it goes, not per layer.
    ReplayCase{.name = "BlastScoresNothingForACrateThatStays",
               .rows = {"R R C2 B"},
               .taps = {{0, 0}},
               .expected = {". . C1 B"},
               .goals = {{"crategoal", 2}},
               .score = 2 * 10},
    ReplayCase{.name = "BlastScoresBubblesAndNeighbours",
               .rows = {"BA R+b R C1 C1"},
               .taps = {{1, 0}},
               .expected = {". . . . C1"},
               .goals = {{"crategoal", 2}, {"balloongoal", 2}},
               .goalsLeft = {1, 1},
               .score = 2 * 10 + 500 + 500 + 500},
    // Won with two moves to spare and two cubes left: two rockets of
    // 2000 each, fired for 250 each.
    ReplayCase{.name = "BonusTurnsSpareMovesIntoRockets",
               .rows = {"R R B Y"},
               .taps = {{0, 0}},
               .expected = {". . . ."},
               .goals = {{"redcubegoal", 2}},
               .goalsLeft = {0},
               .score = 2 * 10 + 2 * 2000 + 2 * 250,
               .moves = 3,
               .movesLeft = 2,  // the spare moves stay counted
               .state = PlayHost::State::Won},
    // Four spare moves but only two items to convert: the others give nothing.
    ReplayCase{.name = "BonusStopsAtTheItemsOnTheBoard",
               .rows = {"R R B Y"},
               .taps = {{0, 0}},
               .expected = {". . . ."},
               .goals = {{"redcubegoal", 2}},
               .goalsLeft = {0},
               .score = 2 * 10 + 2 * 2000 + 2 * 250,
               .moves = 5,
               .movesLeft = 4,  // the spare moves stay counted
               .state = PlayHost::State::Won},
    // One spare move converts the cube; the rocket already there fires too.
    ReplayCase{.name = "BonusFiresTheRocketsAlreadyOnTheBoard",
               .rows = {"R R H Y"},
               .taps = {{0, 0}},
               .expected = {". . . ."},
               .goals = {{"redcubegoal", 2}},
               .goalsLeft = {0},
               .score = 2 * 10 + 2000 + 2 * 250,
               .moves = 2,
               .state = PlayHost::State::Won},
    ReplayCase{.name = "NoBonusWithoutSpareMoves",
               .rows = {"R R B Y"},
               .taps = {{0, 0}},
               .expected = {". . B Y"},
               .goals = {{"redcubegoal", 2}},
               .goalsLeft = {0},
               .score = 2 * 10,
               .moves = 1,
               .state = PlayHost::State::Won},
};
INSTANTIATE_TEST_SUITE_P(Replays, BlastScore, ::testing::ValuesIn(kBlastScore), CaseName());

// A stuck board is shuffled into one with a pair to tap and the same cubes.
// The sim stops once the board is still, before the stuck-board shuffle
// begins, so this replay waits for the shuffle itself.
TEST(ShuffleReplay, StuckBoardGetsAMoveAndKeepsItsCubes) {
    ReplayCase c{.name = "Shuffle", .rows = {"R R B Y B Y"}};
    playtest::UseBuiltResources();
    std::string error;
    std::unique_ptr<PlaySession> session = PlaySession::Start(LevelSource::File(replaytable::WriteLevel(c)), 1, error);
    ASSERT_TRUE(session) << error;
    ASSERT_TRUE(session->TapCell(0, 0));
    ASSERT_TRUE(session->StepUntilQuiet());
    const std::vector<std::string> stuck = session->Result().board.Picture();
    session->Step(60);  // the stuck count runs out and the shuffle starts
    ASSERT_TRUE(session->StepUntilQuiet());
    const std::vector<std::string> shuffled = session->Result().board.Picture();
    EXPECT_NE(shuffled, stuck);

    auto cubes = [](const std::vector<std::string>& picture) {
        std::vector<std::string> all;
        for (const std::string& row : picture)
            for (const std::string& code : replaytable::Split(row)) all.push_back(code);
        std::sort(all.begin(), all.end());
        return all;
    };
    EXPECT_EQ(cubes(shuffled), cubes(stuck));
    bool pair = false;
    for (size_t y = 0; y < shuffled.size(); ++y) {
        const std::vector<std::string> row = replaytable::Split(shuffled[y]);
        for (size_t x = 0; x < row.size(); ++x) {
            if (row[x] == ".") continue;
            if (x + 1 < row.size() && row[x + 1] == row[x]) pair = true;
            if (y + 1 < shuffled.size() && replaytable::Split(shuffled[y + 1])[x] == row[x]) pair = true;
        }
    }
    EXPECT_TRUE(pair) << replaytable::Lines(shuffled);
    const std::vector<std::string> broken = BoardRestCheck::Broken(*session->host().get_Level());
    EXPECT_TRUE(broken.empty()) << broken.front();
}

}  // namespace
