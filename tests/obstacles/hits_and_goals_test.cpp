// Single hits (power-ups, boosters): how many each kind needs, the one hit
// per frame rule, goal counting, the sound, and a blaster's single pass.
#include "tests/obstacles/ObstacleFixture.h"

namespace obstacles {
namespace {

struct HitsCase {
    const char* token;
    int hits;          // hits in separate frames until the cell is empty
    const char* goal;  // goal name of the kind, "" for none
    ItemType kind;
    int sound;  // explosion sound effect, -1 for none
};

class HitsNeeded : public ObstacleFixture, public ::testing::WithParamInterface<HitsCase> {};

// Each kind goes on exactly its last hit, lowers its goal by one then, and
// plays its explosion sound once.
TEST_P(HitsNeeded, GoesOnItsLastHitAndCountsForItsGoal) {
    const HitsCase& c = GetParam();
    obstacleBoard({std::string("R  ") + c.token + "  B"});
    if (*c.goal) goal(c.goal, 3);
    for (int i = 1; i < c.hits; ++i) {
        hitNextFrame(1, 0);
        ASSERT_TRUE(cell(1, 0)->get_HasItem()) << "gone after hit " << i;
    }
    if (*c.goal) { EXPECT_EQ(goalCount(c.kind), 3); }
    EXPECT_TRUE(hitNextFrame(1, 0));
    ASSERT_GE(settle(), 0);
    EXPECT_FALSE(cell(1, 0)->get_HasItem());
    if (*c.goal) {
        EXPECT_EQ(goalCount(c.kind), 2);
        EXPECT_EQ(level->GetItemCountOnGrid(c.kind), 0);
    }
    if (c.sound >= 0) { EXPECT_EQ(playedEffect(c.sound), 1); }
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HitsNeeded,
    ::testing::Values(HitsCase{"FR", 1, "framegoal", ItemType::Frame, -1},
                      HitsCase{"C4", 4, "crategoal", ItemType::Crate, SoundManager::CrateX},
                      HitsCase{"cG3", 3, "coloredcrategoal", ItemType::ColoredCrate, SoundManager::CrateX},
                      HitsCase{"MC", 1, "metalcrategoal", ItemType::MetalCrate, SoundManager::MetalCrateX},
                      HitsCase{"BA", 1, "balloongoal", ItemType::Balloon, SoundManager::BalloonExplode},
                      HitsCase{"bY", 1, "coloredballoongoal", ItemType::ColoredBalloon, SoundManager::ClrBalloonX},
                      HitsCase{"PI", 1, "pinatagoal", ItemType::Pinata, SoundManager::PinataX},
                      HitsCase{"LB", 2, "lightbulbgoal", ItemType::LightBulb, SoundManager::BulbX},
                      HitsCase{"HO", 2, "honeygoal", ItemType::Honey, SoundManager::HoneyX},
                      HitsCase{"WM", 3, "watermelongoal", ItemType::Watermelon, SoundManager::WatermelonX},
                      HitsCase{"TW", 4, "hanoigoal", ItemType::Hanoi, SoundManager::HanoiX},
                      HitsCase{"PE", 4, "", ItemType::Penguin, SoundManager::PenguinX},
                      HitsCase{"GI", 2, "giftgoal", ItemType::Gift, SoundManager::GiftX},
                      HitsCase{"BL", 3, "", ItemType::Barrel, SoundManager::BarrelX},
                      // A power-up paints an unpainted egg; the next hit breaks it.
                      HitsCase{"EG", 2, "easteregggoal", ItemType::EasterEgg, SoundManager::EggX}),
    [](const ::testing::TestParamInfo<HitsCase>& info) {
        std::string name = info.param.token;
        return name == "FR" ? std::string("Cage") : name;
    });

class LayerRules : public ObstacleFixture {};

// Two hits in one frame take one layer: the second is refused.
TEST_F(LayerRules, SecondHitInTheSameFrameIsRefused) {
    obstacleBoard({"C3  WM  PE  TW"});
    for (int x = 0; x < 4; ++x) {
        EXPECT_FALSE(hit(x, 0));
        EXPECT_FALSE(hit(x, 0));
    }
    EXPECT_EQ(obstaclePic(), normalized({"C2  WM2  PE3  TW3"}));
}

// A blaster destroys every layered kind in one pass, whatever its layers,
// and passes through a cage and its content.
TEST_F(LayerRules, BlasterPassDestroysInOnePass) {
    obstacleBoard({"C4  cR3  LB  HO  WM  TW  PE  GI  BL  EG  C4^"});
    for (int x = 0; x < grid->width; ++x) {
        engine::Ptr<Item> hitItem(item(x, 0));
        EXPECT_TRUE(hitItem->ExplodeByBlasterItem()) << x;
    }
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(obstaclePic(), normalized({".  .  .  .  .  .  .  .  .  .  ."}));
    expectAtRest();
}

// A blaster hit earlier in a frame does not protect an item from the next
// blaster pass in that frame.
TEST_F(LayerRules, BlasterIgnoresAnEarlierHitOfTheFrame) {
    obstacleBoard({"C4"});
    EXPECT_FALSE(hit(0, 0));
    EXPECT_TRUE(item(0, 0)->ExplodeByBlasterItem());
    EXPECT_FALSE(cell(0, 0)->get_HasItem());
}

// A penguin stripped by RemoveAllLayers needs one more hit.
TEST_F(LayerRules, PenguinNeedsOneHitAfterRemoveAllLayers) {
    obstacleBoard({"PE"});
    item(0, 0)->RemoveAllLayers();
    EXPECT_EQ(obstaclePic(), normalized({"PE1"}));
    EXPECT_TRUE(hitNextFrame(0, 0));
}

// An obstacle whose kind is no goal still goes with its sound and leaves
// the goals as they were.
TEST_F(LayerRules, ObstacleWithoutGoalGoesWithoutGoalChange) {
    obstacleBoard({"C1"});
    goal("balloongoal", 2);
    EXPECT_TRUE(hitNextFrame(0, 0));
    EXPECT_EQ(goalCount(ItemType::Balloon), 2);
    EXPECT_EQ(playedEffect(SoundManager::CrateX), 1);
}

// A real rocket destroys the metal crate and the pinata that matches leave
// alone, and paints (but spares) an unpainted egg with a colour of group 1.
TEST_F(LayerRules, RocketHitsWhatMatchesCannot) {
    groups({3}, "");  // group1 holds blue cubes only
    obstacleBoard({"MC  PI  H  EG  C2"});
    ASSERT_TRUE(hit(2, 0));
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(obstaclePic(), normalized({".  .  .  EGB  C1"}));
    expectAtRest();
}

// Without an item group 1 the egg takes a colour of the board's cubes.
TEST_F(LayerRules, EggWithoutGroupTakesABoardColour) {
    obstacleBoard({"G  EG  G"});
    EXPECT_FALSE(hitNextFrame(1, 0));
    EXPECT_EQ(obstaclePic(), normalized({"G  EGG  G"}));
}

}  // namespace
}  // namespace obstacles
