// Which kinds fall, which stop or start falling after a hit, what a barrel,
// a cage and a freed penguin leave behind, and the factory building every
// kind from its editor id.
#include "game/level/LevelBuilder.h"
#include "game/obstacles/GiftItem.h"
#include "game/obstacles/PenguinItem.h"
#include "tests/obstacles/ObstacleFixture.h"

namespace obstacles {
namespace {

struct FallCase {
    const char* token;
    bool falls;
};

class Falling : public ObstacleFixture, public ::testing::WithParamInterface<FallCase> {};

// An obstacle above a hole falls into it exactly when its kind falls.
TEST_P(Falling, IntoTheHoleBelow) {
    const FallCase& c = GetParam();
    obstacleBoard({c.token, "."});
    const std::string token = obstaclePic()[0];
    falling();
    step(2);  // the falls start in the next frames
    ASSERT_GE(settle(), 0);
    if (c.falls) {
        EXPECT_EQ(obstaclePic(), normalized({".", token}));
    } else {
        EXPECT_EQ(obstaclePic(), normalized({token, "."}));
    }
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Falling,
                         ::testing::Values(FallCase{"C2", false}, FallCase{"cR2", false}, FallCase{"MC", false},
                                           FallCase{"TW", false}, FallCase{"GI", false}, FallCase{"FR", false},
                                           FallCase{"R^", false}, FallCase{"BA", true}, FallCase{"bR", true},
                                           FallCase{"PI", true}, FallCase{"LB", true}, FallCase{"HO", true},
                                           FallCase{"WM", true}, FallCase{"PE", true}, FallCase{"1", true},
                                           FallCase{"EG", true}),
                         [](const ::testing::TestParamInfo<FallCase>& info) {
                             const std::string token = info.param.token;
                             if (token.back() == '^') return "Caged" + token.substr(0, token.size() - 1);
                             return token == "1" ? std::string("GroupBarrel") : token;
                         });

class Leftovers : public ObstacleFixture {};

// A honey jar hit once stays where it is; a gift hit once becomes a snow
// globe that falls, and its landing is counted.
TEST_F(Leftovers, HoneyStopsAndGiftStartsFallingAfterTheFirstHit) {
    obstacleBoard({"HO  GI", ".   ."});
    falling();
    EXPECT_FALSE(hit(0, 1));
    EXPECT_FALSE(hit(1, 1));
    step(2);
    ASSERT_GE(settle(), 0);
    ASSERT_EQ(obstaclePic(), normalized({"HO1  .", ".  GI1"}));
    EXPECT_EQ(dynamic_cast<GiftItem*>(item(1, 0))->get_Landings(), 1);
    expectAtRest();
}

// A barrel of a group leaves the power-up its group's weights choose; one
// without a group leaves an empty cell.
TEST_F(Leftovers, BarrelLeavesThePowerUpOfItsGroup) {
    groups({1}, "b:1");
    obstacleBoard({"1  BL"});
    item(0, 0)->RemoveAllLayers();
    item(1, 0)->RemoveAllLayers();
    EXPECT_TRUE(hitNextFrame(0, 0));
    EXPECT_TRUE(hit(1, 0));
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(obstaclePic(), normalized({"*  ."}));
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::Bomb), 1);
    expectAtRest();
}

// A broken cage gives its content back to the cell at its own scale.
TEST_F(Leftovers, CageGivesItsContentBack) {
    obstacleBoard({"C3^"});
    const float innerScale = dynamic_cast<FrameItem*>(item(0, 0))->get_InnerItem()->GetDisplayNode()->getScaleX();
    EXPECT_FLOAT_EQ(innerScale, FrameItem::kInnerScale);
    EXPECT_TRUE(hitNextFrame(0, 0));
    ASSERT_EQ(obstaclePic(), normalized({"C3"}));
    EXPECT_FLOAT_EQ(item(0, 0)->GetDisplayNode()->getScaleX(), 1.f);
    EXPECT_EQ(item(0, 0)->GetDisplayNode()->getParent(), boardNode.get());
    EXPECT_TRUE(grid->CheckInvariants().empty());
}

// A freed penguin flies to an open penguin goal; the goal drops when it
// arrives and every counter comes back to rest.
TEST_F(Leftovers, FreedPenguinFliesToItsGoal) {
    goal("penguingoal", 1);
    goalIcon(ItemType::Penguin, {300.f, 900.f});
    obstacleBoard({"PE"});
    item(0, 0)->RemoveAllLayers();
    engine::Ptr<Item> penguin(item(0, 0));
    EXPECT_TRUE(hitNextFrame(0, 0));
    EXPECT_TRUE(static_cast<PenguinItem&>(*penguin).freed.node->isVisible());
    EXPECT_EQ(falls().get_StatAnimations(), 1);
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(goalCount(ItemType::Penguin), 0);
    EXPECT_EQ(level->GetFlyingToGoal(ItemType::Penguin), 0);
    expectAtRest();
}

struct EditorIdCase {
    TiledEditorId id;
    const char* token;  // what the factory builds
};

class FromEditorId : public ObstacleFixture, public ::testing::WithParamInterface<EditorIdCase> {};

// The builder's factory makes every kind from its editor id, with the
// layers and colour the id carries.
TEST_P(FromEditorId, BuildsTheKindWithItsVariant) {
    const EditorIdCase& c = GetParam();
    engine::Ptr<Item> made = builder->CreateItem(ItemDescription::FromEditorId(c.id));
    ASSERT_TRUE(made);
    EXPECT_EQ(Token(made.get()), c.token);
    EXPECT_EQ(made->GetDisplayNode()->getParent(), boardNode.get());
}

INSTANTIATE_TEST_SUITE_P(Ids, FromEditorId,
                         ::testing::Values(EditorIdCase{65, "C1"}, EditorIdCase{68, "C4"}, EditorIdCase{110, "cY1"},
                                           EditorIdCase{115, "cR3"}, EditorIdCase{124, "cB1"}, EditorIdCase{129, "cG3"},
                                           EditorIdCase{131, "cP2"}, EditorIdCase{135, "cO3"}, EditorIdCase{92, "MC"},
                                           EditorIdCase{63, "BA"}, EditorIdCase{104, "bY"}, EditorIdCase{109, "bO"},
                                           EditorIdCase{62, "PI"}, EditorIdCase{64, "LB2"}, EditorIdCase{95, "HO2"},
                                           EditorIdCase{91, "WM3"}, EditorIdCase{48, "TW4"}, EditorIdCase{78, "PE4"},
                                           EditorIdCase{47, "GI2"}, EditorIdCase{79, "BL3"}, EditorIdCase{71, "EG"},
                                           EditorIdCase{46, "FR"}),
                         [](const ::testing::TestParamInfo<EditorIdCase>& info) {
                             return "Id" + std::to_string(info.param.id);
                         });

class Wrapping : public ObstacleFixture {};

// A cell whose properties ask for a frame gets a cage holding its item.
TEST_F(Wrapping, FramePropertyCagesTheItem) {
    ItemDescription description = ItemDescription::FromEditorId(66);
    description.properties = ItemProperties{};
    description.properties->frame = true;
    engine::Ptr<Item> made = builder->CreateItem(description);
    ASSERT_TRUE(made);
    EXPECT_EQ(Token(made.get()), "C2^");
    auto& cage = static_cast<FrameItem&>(*made);
    EXPECT_EQ(cage.get_InnerItem()->GetDisplayNode()->getParent(), cage.GetInnerNodeParent());
}

// Refilled crates and balloons carry no editor id: one layer, a colour.
TEST_F(Wrapping, KindsWithoutEditorIdGetAFallback) {
    EXPECT_EQ(Token(builder->CreateItem(ItemDescription(ItemType::Crate)).get()), "C1");
    EXPECT_EQ(Token(builder->CreateItem(ItemDescription(ItemType::ColoredCrate)).get()), "cY1");
    EXPECT_EQ(Token(builder->CreateItem(ItemDescription(ItemType::ColoredBalloon)).get()), "bY");
}

}  // namespace
}  // namespace obstacles
