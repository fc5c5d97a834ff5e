// Power-ups played through the sim: which group size leaves which power-up,
// how far each power-up and each combo reaches, chains between them, and
// what they do to an obstacle in their way. No case refills (emptied cells
// stay empty), so every board is exact; after every tap the board's
// counters must be back at rest.
#include <gtest/gtest.h>

#include "tests/play/ReplayTable.h"

namespace {

using replaytable::CaseName;
using replaytable::ReplayCase;
using replaytable::RunCase;

class PowerUpCreation : public ::testing::TestWithParam<ReplayCase> {};
class PowerUpReach : public ::testing::TestWithParam<ReplayCase> {};
class ComboReach : public ::testing::TestWithParam<ReplayCase> {};
class PowerUpChain : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(PowerUpCreation, Replay) { RunCase(GetParam()); }
TEST_P(PowerUpReach, Replay) { RunCase(GetParam()); }
TEST_P(ComboReach, Replay) { RunCase(GetParam()); }
TEST_P(PowerUpChain, Replay) { RunCase(GetParam()); }

// Guards against the wrong power-up for a group size (or one at 4 cells), a
// power-up left anywhere but in the tapped cell, and group cubes not counted
// for their goal or score.
const ReplayCase kPowerUpCreation[] = {
    ReplayCase{.name = "FourCubesLeaveNothing",
               .rows = {"G B G B G B G B G", "R R R R Y P Y P Y"},
               .taps = {{2, 0}},
               .expected = {". . . . G B G B G", "G B G B Y P Y P Y"},
               .goals = {{"redcubegoal", 20}},
               .goalsLeft = {16},
               .score = 40},
    ReplayCase{.name = "FiveCubesLeaveARocket",
               .rows = {"G B G B G B G B G", "R R R R R P Y P Y"},
               .taps = {{2, 0}},
               .expected = {". . G . . B G B G", "G B H|V B G P Y P Y"},
               .goals = {{"redcubegoal", 20}},
               .goalsLeft = {15},
               .score = 50},
    ReplayCase{.name = "SixCubesLeaveARocket",
               .rows = {"G B G B G B G B G", "R R R R R R Y P Y"},
               .taps = {{2, 0}},
               .expected = {". . G . . . G B G", "G B H|V B G B Y P Y"},
               .goals = {{"redcubegoal", 20}},
               .goalsLeft = {14},
               .score = 60},
    ReplayCase{.name = "SevenCubesLeaveABomb",
               .rows = {"G B G B G B G B G", "R R R R R R R P Y"},
               .taps = {{2, 0}},
               .expected = {". . G . . . . B G", "G B * B G B G P Y"},
               .goals = {{"redcubegoal", 20}},
               .goalsLeft = {13},
               .score = 70},
    ReplayCase{.name = "EightCubesLeaveABomb",
               .rows = {"G B G B G B G B G", "R R R R R R R R Y"},
               .taps = {{2, 0}},
               .expected = {". . G . . . . . G", "G B * B G B G B Y"},
               .goals = {{"redcubegoal", 20}},
               .goalsLeft = {12},
               .score = 80},
    ReplayCase{.name = "NineCubesLeaveADiscoBall",
               .rows = {"G B G B G B G B G", "R R R R R R R R R"},
               .taps = {{2, 0}},
               .expected = {". . G . . . . . .", "G B D? B G B G B G"},
               .goals = {{"redcubegoal", 20}},
               .goalsLeft = {11},
               .score = 90},
    ReplayCase{.name = "ElevenCubesLeaveADiscoBall",
               .rows = {"R R R R R G", "R R R R R R"},
               .taps = {{0, 0}},
               .expected = {". . . . . .", "D? . . . . G"},
               .goals = {{"redcubegoal", 20}},
               .goalsLeft = {9},
               .score = 110},
};
INSTANTIATE_TEST_SUITE_P(Replays, PowerUpCreation, ::testing::ValuesIn(kPowerUpCreation), CaseName());

// Guards against a power-up that stops short of the board's edge or at a
// hole, reaches a neighbouring line, clears a bomb's area wrongly near an
// edge, or leaves a cube of the disco ball's colour behind.
const ReplayCase kPowerUpReach[] = {
    // The row goes on past the holes; the cubes above the holes stay up.
    ReplayCase{.name = "HorizontalRocketClearsItsRowThroughHoles",
               .rows = {"G B G B G B G", "Y # P H Y # P"},
               .taps = {{3, 0}},
               .expected = {". B . . . B .", "G # G B G # G"},
               .score = 250 + 4 * 10},
    ReplayCase{.name = "VerticalRocketClearsItsColumnOnly",
               .rows = {"Y B Y", "B G B", "Y V Y", "B P B"},
               .taps = {{1, 1}},
               .expected = {"Y . Y", "B . B", "Y . Y", "B . B"},
               .score = 250 + 3 * 10},
    ReplayCase{.name = "BombClearsTheSquareAroundIt",
               .rows = {"Y B Y B Y", "B G B G B", "Y B * B Y", "B G B G B", "Y B Y B Y"},
               .taps = {{2, 2}},
               .expected = {"Y . . . Y", "B . . . B", "Y . . . Y", "B B Y B B", "Y B Y B Y"},
               .score = 500 + 8 * 10},
    ReplayCase{.name = "BombInACornerClearsTheSquareOnTheBoard",
               .rows = {"Y B Y", "B Y B", "* B Y"},
               .taps = {{0, 0}},
               .expected = {". . Y", ". . B", "Y B Y"},
               .score = 500 + 3 * 10},
    ReplayCase{.name = "DiscoBallClearsEveryCubeOfItsColour",
               .rows = {"R B R G", "B DR B R", "R G R B"},
               .taps = {{1, 1}},
               .expected = {". . . .", ". B . G", "B G B B"},
               .goals = {{"redcubegoal", 10}},
               .goalsLeft = {5},
               .score = 1000 + 5 * 10},
};
INSTANTIATE_TEST_SUITE_P(Replays, PowerUpReach, ::testing::ValuesIn(kPowerUpReach), CaseName());

// Guards against a combo of the wrong kind for its power-ups, or one that
// clears more or less than its own pattern (whole row and column, three
// rows and three columns, a 7 by 7 square, every cube of a colour turned
// into a power-up, the whole board).
const ReplayCase kComboReach[] = {
    ReplayCase{.name = "DoubleRocketClearsRowAndColumn",
               .rows = {"Y B Y B Y", "B G B G B", "Y B H B Y", "B G V G B", "Y B Y B Y"},
               .taps = {{2, 2}},
               .expected = {". . . . .", "Y B . B Y", "B G . G B", "B G . G B", "Y B . B Y"},
               .score = 500 + 2 * 250 + 7 * 10},
    ReplayCase{.name = "RocketAndBombClearsThreeRowsAndThreeColumns",
               .rows = {"Y B Y B Y B Y", "B Y B Y B Y B", "Y B Y * H B Y", "B Y B Y B Y B", "Y B Y B Y B Y"},
               .taps = {{3, 2}},
               .expected = {". . . . . . .", ". . . . . . .", ". . . . . . .", "Y B . . . B Y", "Y B . . . B Y"},
               .score = 750 + 500 + 250 + 25 * 10},
    ReplayCase{.name = "DoubleBombClearsSevenBySeven",
               .rows = {"Y B Y B Y B Y B Y", "B Y B Y * * B Y B", "Y B Y B Y B Y B Y"},
               .taps = {{4, 1}},
               .expected = {"Y . . . . . . . Y", "B . . . . . . . B", "Y . . . . . . . Y"},
               .score = 1000 + 2 * 500 + 19 * 10},
    // Each red becomes a rocket of a drawn orientation: the cubes in no
    // red's row or column stay, the others depend on the draw. The
    // combo sits in the top row, so nothing falls into a red's line.
    ReplayCase{.name = "DiscoAndRocketFiresARocketAtEveryCubeOfItsColour",
               .rows = {"R DR H R", "G B G B"},
               .taps = {{1, 1}},
               .expected = {". . . .", "G|. B G B|."},
               .goals = {{"redcubegoal", 10}},
               .goalsLeft = {8}},
    // The combo's cells take falls again before the bombs burst, so the
    // cubes of column 1 drop into the first bomb's square and go too.
    ReplayCase{.name = "DiscoAndBombBurstsABombAtEveryCubeOfItsColour",
               .rows = {"Y G Y G Y G", "G Y G Y G Y", "R DR * Y G R"},
               .taps = {{1, 0}},
               .expected = {". . . G . .", ". . Y Y . .", "Y . G Y Y G"},
               .goals = {{"redcubegoal", 10}},
               .goalsLeft = {8}},
    ReplayCase{.name = "DoubleDiscoClearsTheWholeBoard",
               .rows = {"Y B Y B", "B DY DR Y", "H B Y B"},
               .taps = {{1, 1}},
               .expected = {". . . .", ". . . .", ". . . ."},
               .score = 8000 + 2 * 1000 + 9 * 10},
};
INSTANTIATE_TEST_SUITE_P(Replays, ComboReach, ::testing::ValuesIn(kComboReach), CaseName());

// Guards against a power-up that a neighbouring effect clears without
// setting off, and against an obstacle that loses more than one layer to a
// single power-up.
const ReplayCase kPowerUpChain[] = {
    ReplayCase{.name = "RocketSetsOffABombInItsRow",
               .rows = {"Y B Y B Y", "H G B * G", "B Y B Y B"},
               .taps = {{0, 1}},
               .expected = {". . . . .", "Y B . . .", "B Y . . ."}},
    ReplayCase{.name = "BombSetsOffARocketInItsSquare",
               .rows = {"Y B Y", "B Y B", "* B Y", "B V B", "Y B Y"},
               .taps = {{0, 2}},
               .expected = {". . Y", ". . B", ". . Y", "Y . B", "Y . Y"}},
    ReplayCase{.name = "RocketSetsOffACrossingRocket",
               .rows = {"Y B Y B", "B Y B Y", "H B V B", "B Y B Y"},
               .taps = {{0, 1}},
               .expected = {". . . .", "Y B . B", "B Y . Y", "B Y . Y"}},
    // The rocket's line waits for the crate: nothing falls through it.
    ReplayCase{.name = "RocketTakesOneLayerOfACrate",
               .rows = {"Y B Y B", "H C2 B G"},
               .taps = {{0, 0}},
               .expected = {". B . .", "Y C1 Y B"},
               .goals = {{"crategoal", 5}},
               .goalsLeft = {5}},
    ReplayCase{.name = "BombTakesOneLayerOfEachCrateInItsSquare",
               .rows = {"B Y B", "Y B Y", "C2 * C3", "B Y B"},
               .taps = {{1, 1}},
               .expected = {". . .", "B . B", "C1 . C2", ". Y ."},
               .goals = {{"crategoal", 5}},
               .goalsLeft = {5}},
    // The bomb breaks the cage once; the freed cube is not hit again.
    ReplayCase{.name = "BombBreaksACageAndSparesItsCube",
               .rows = {"* R^ B"},
               .taps = {{0, 0}},
               .expected = {". R B"},
               .goals = {{"framegoal", 2}},
               .goalsLeft = {1}},
    // Two carriers cross the bomb's cell in one frame: it fires once,
    // after the carriers have emptied its square (no score there).
    ReplayCase{.name = "PowerUpHitTwiceInOneFrameFiresOnce",
               .rows = {"Y B * B", "B * Y Y", "Y V B G"},
               .taps = {{1, 1}},
               .expected = {". . . .", ". . . .", ". . . ."},
               .score = 750 + 500 + 250 + 9 * 10 + 500},
    // Two carriers cross the crate's cell in one frame.
    ReplayCase{.name = "RocketAndBombTakesOneLayerWhereItsLinesCross",
               .rows = {"Y B C3 B", "B * H B", "Y B Y B"},
               .taps = {{1, 1}},
               .expected = {". . C2 .", ". . . .", ". . . ."},
               .goals = {{"crategoal", 5}},
               .goalsLeft = {5}},
};
INSTANTIATE_TEST_SUITE_P(Replays, PowerUpChain, ::testing::ValuesIn(kPowerUpChain), CaseName());

}  // namespace
