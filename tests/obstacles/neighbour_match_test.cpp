// What a neighbouring match does to each kind: one layer per blast however
// many cubes touch it, colour rules, immunity, cages releasing their content.
#include "tests/obstacles/ObstacleFixture.h"

namespace obstacles {
namespace {

struct MatchCase {
    const char* name;
    std::vector<std::string> before;
    int x, y;  // the tapped cube
    std::vector<std::string> after;
};

class NeighbourMatch : public ObstacleFixture, public ::testing::WithParamInterface<MatchCase> {};

// Each kind answers a match next to it as its rule says, and the cubes that
// touch it twice in one blast take only one hit from it.
TEST_P(NeighbourMatch, TapNextToTheObstacle) {
    const MatchCase& c = GetParam();
    obstacleBoard(c.before);
    ASSERT_TRUE(tapAndSettle(c.x, c.y));
    EXPECT_EQ(obstaclePic(), normalized(c.after));
    expectAtRest();
}

// The red group touches the centre cell twice: from above and from the left.
MatchCase Centre(const char* name, const char* before, const char* after) {
    return {name,
            {"R  R  B", std::string("R  ") + before + "  B", "B  Y  B"},
            0,
            1,
            {".  .  B", std::string(".  ") + after + "  B", "B  Y  B"}};
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NeighbourMatch,
    ::testing::Values(Centre("CrateLosesOneLayer", "C3", "C2"), Centre("LastCrateLayerGoes", "C1", "."),
                      Centre("ColoredCrateOfTheMatchColour", "cR3", "cR2"),
                      Centre("ColoredCrateOfAnotherColour", "cB3", "cB3"), Centre("MetalCrateIsImmune", "MC", "MC"),
                      Centre("BalloonPops", "BA", "."), Centre("ColoredBalloonOfTheMatchColour", "bR", "."),
                      Centre("ColoredBalloonOfAnotherColour", "bG", "bG"), Centre("PinataIsImmune", "PI", "PI"),
                      Centre("LightBulbLights", "LB", "LB1"), Centre("HoneyJarOpens", "HO", "HO1"),
                      Centre("WatermelonLosesASlice", "WM", "WM2"), Centre("TowerLosesARing", "TW", "TW3"),
                      Centre("PenguinIceCracks", "PE", "PE3"), Centre("GiftBecomesASnowGlobe", "GI", "GI1"),
                      Centre("BarrelTakesADent", "1", "BL2"), Centre("UnpaintedEggIsPainted", "EG", "EGR"),
                      Centre("EmptyCageBreaks", "FR", "."),
                      // The match that breaks the cage cannot hit what it released.
                      Centre("CagedCubeOfTheMatchColourIsReleasedUnhit", "R^", "R"),
                      Centre("CagedCrateIsReleasedUnhit", "C2^", "C2")),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

class NeighbourRules : public ObstacleFixture {};

// The first match paints the egg and the egg survives it; a later match of
// another colour leaves it; one of its colour breaks it.
TEST_F(NeighbourRules, PaintedEggBreaksOnlyToItsColour) {
    // clang-format off
    obstacleBoard({"B  B   Y  Y",
                   "G  EG  R  R",
                   "G  B   B  O"});
    // clang-format on
    ASSERT_TRUE(tapAndSettle(0, 2));
    ASSERT_EQ(obstaclePic()[1], "G  EGB  R  R");
    ASSERT_TRUE(tapAndSettle(2, 1));
    ASSERT_EQ(obstaclePic()[1], "G  EGB  .  .");
    ASSERT_TRUE(tapAndSettle(1, 0));
    EXPECT_EQ(obstaclePic(), normalized({".  .  Y  Y", "G  .  .  .", "G  .  .  O"}));
    EXPECT_EQ(playedEffect(EasterEggItem::kPaintSound), 1);
}

// Two crates in one blast each lose their layer, and the crate sound plays
// once for the frame.
TEST_F(NeighbourRules, TwoCratesInOneBlastPlayTheSoundOnce) {
    // clang-format off
    obstacleBoard({"C1  R  C1",
                   "B   R  B"});
    // clang-format on
    ASSERT_TRUE(tapAndSettle(1, 0));
    EXPECT_EQ(obstaclePic(), normalized({".  .  .", "B  .  B"}));
    EXPECT_EQ(playedEffect(SoundManager::CrateX), 1);
}

// A crate destroyed by the blast adds its 500 to the group's score; a crate
// that only loses a layer adds nothing.
TEST_F(NeighbourRules, DestroyedCrateScoresForTheGroup) {
    // clang-format off
    obstacleBoard({"C1  R  C2  .  Y  R  C2  .  Y  R  Y",
                   "B   R  B   .  B  R  B   .  B  R  B"});
    // clang-format on
    int before = score();
    const auto blast = [&](int x) {
        EXPECT_TRUE(tapAndSettle(x, 0));
        const int gained = score() - before;
        before = score();
        return gained;
    };
    const int destroyedAndLayer = blast(1);
    const int layerOnly = blast(5);
    const int nothing = blast(9);
    EXPECT_EQ(destroyedAndLayer - layerOnly, 500);
    EXPECT_EQ(layerOnly, nothing);
}

// Tapping a crate is a wrong move: it shakes and costs no move.
TEST_F(NeighbourRules, TappingACrateCostsNothing) {
    // clang-format off
    obstacleBoard({"R  C2",
                   "R  B"});
    // clang-format on
    tap(1, 1);
    EXPECT_EQ(level->movesUsed, 0);
    EXPECT_EQ(obstaclePic(), normalized({"R  C2", "R  B"}));
    EXPECT_NE(item(1, 1)->GetDisplayNode()->getActionByTag(Item::kWrongMoveRotateTag), nullptr);
}

}  // namespace
}  // namespace obstacles
