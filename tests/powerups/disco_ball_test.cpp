// The disco ball: every item of its colour and nothing else, rays one after
// another in random order, the simultaneous explosion, falls held until
// 0.4 s after it, the ball gone 3 s after it.
#include "tests/powerups/PowerUpFixture.h"

namespace powerups {
namespace {

class DiscoBall : public PowerUpFixture {};

// Every item of the colour goes, in one frame; other colours, immune items
// of the colour and power-ups stay.
TEST_F(DiscoBall, ClearsEveryItemOfItsColourAtOnce) {
    // clang-format off
    powerBoard({"R  G  R  X",
                "B  DR R  H",
                "R  Y  #  R"});
    // clang-format on
    engine::Ptr<DiscoBallItem> ball(at<DiscoBallItem>(1, 1));
    EXPECT_EQ(ball->sprite->getPictureName(), "image/play/discoballcolor2.png");
    hit(1, 1);
    EXPECT_EQ(ball->get_Targets().size(), 5u);
    EXPECT_EQ(ball->sprite->getOpacity(), 0);
    const int n = 5;
    stepSeconds(1.2f + 0.05f * n);
    // clang-format off
    EXPECT_EQ(pic(), normalized({"R  G  R  X",
                                 "B  .  R  H",
                                 "R  Y  #  R"}))
        // clang-format on
        << "nothing explodes before 1.25 + 0.05 n s";
    stepSeconds(0.1f);
    // clang-format off
    EXPECT_EQ(pic(), normalized({".  G  .  X",
                                 "B  .  .  H",
                                 ".  Y  #  ."}));
    // clang-format on
    EXPECT_EQ(score(), 1000 + 10 * n);
    ASSERT_GE(settle(), 0);
    expectAtRest();
}

// Rays leave one after another, 0.05 s apart, each with a hit point 0.2 s
// later; every ray and point is gone with the explosion.
TEST_F(DiscoBall, RaysLeaveOneAfterAnother) {
    // clang-format off
    powerBoard({"G  G  G",
                "Y  DG Y"});
    // clang-format on
    engine::Ptr<DiscoBallItem> ball(at<DiscoBallItem>(1, 0));
    hit(1, 0);
    step(7);  // 0.117 s: the first ray
    EXPECT_EQ(ball->get_RayEffects().size(), 1u);
    step(6);  // 0.217 s: the third ray has gone
    EXPECT_EQ(ball->get_RayEffects().size(), 3u);
    step(10);  // 0.383 s: every ray has reached its cell
    EXPECT_EQ(ball->get_RayEffects().size(), 6u);
    engine::Ptr<engine::Node> ray = ball->get_RayEffects().front();
    EXPECT_EQ(ray->getParent(), boardNode.get());
    EXPECT_EQ(ray->getLocalZOrder(), DiscoBallItem::kRayDrawOrder);
    EXPECT_GT(ray->getScaleX(), 0.3f) << "stretched towards its cell";
    stepSeconds(1.1f);
    EXPECT_TRUE(ball->get_Exploded());
    EXPECT_TRUE(ball->get_RayEffects().empty());
    EXPECT_EQ(ray->getParent(), nullptr);
}

// The targets are claimed (hit marker 4) while the rays work and wobble
// once their ray has reached them.
TEST_F(DiscoBall, TargetsAreClaimedAndWobble) {
    powerBoard({"B  DB"});
    engine::Ptr<Item> blue(item(0, 0));
    hit(1, 0);
    EXPECT_EQ(blue->hitMarker, DiscoBallItem::kClaimedByDiscoBall);
    step(20);  // the ray has reached it
    step(2);
    EXPECT_NE(blue->GetDisplayNode()->getRotation(), 0.f);
}

// A ball with nothing of its colour still plays and ends on time, scoring
// its own 1000.
TEST_F(DiscoBall, NoTargetsStillExplodesOnTime) {
    powerBoard({"R  DB R"});
    engine::Ptr<DiscoBallItem> ball(at<DiscoBallItem>(1, 0));
    hit(1, 0);
    stepSeconds(1.2f);
    EXPECT_FALSE(ball->get_Exploded());
    stepSeconds(0.1f);
    EXPECT_TRUE(ball->get_Exploded());
    EXPECT_EQ(score(), 1000);
}

// All falling is held while the ball works and for 0.4 s after the
// explosion; the ball itself leaves 3 s after the explosion.
TEST_F(DiscoBall, HoldsFallsUntilShortlyAfterTheExplosion) {
    // clang-format off
    powerBoard({"Y  R",
                "R  DR"});
    // clang-format on
    falling();
    engine::Ptr<DiscoBallItem> ball(at<DiscoBallItem>(1, 0));
    hit(1, 0);
    EXPECT_GT(falls().get_WaitingFallBlockers(), 0);
    stepSeconds(1.4f);  // exploded at 1.25 + 0.1
    EXPECT_FALSE(cell(0, 0)->get_HasItem());
    EXPECT_TRUE(cell(0, 1)->get_HasItem()) << "the yellow waits above the hole";
    EXPECT_TRUE(TapListener::IsTapRefused());
    stepSeconds(0.4f);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_FALSE(falls().AreThereMechanicAnimations());
    EXPECT_EQ(ball->sprite->getParent(), boardNode.get()) << "still there, invisible";
    stepSeconds(2.7f);
    EXPECT_EQ(ball->sprite->getParent(), nullptr);
    ASSERT_GE(settle(), 0);
    // clang-format off
    EXPECT_EQ(pic(), normalized({".  .",
                                 "Y  ."}));
    // clang-format on
    expectAtRest();
}

// A cell reserved for an incoming item is not targeted even when it holds
// an item of the colour.
TEST_F(DiscoBall, SkipsReservedCells) {
    powerBoard({"R  DR R"});
    cell(2, 0)->ReserveForItem(ItemType::Duck);
    engine::Ptr<DiscoBallItem> ball(at<DiscoBallItem>(1, 0));
    hit(1, 0);
    ASSERT_EQ(ball->get_Targets().size(), 1u);
    EXPECT_EQ(ball->get_Targets().front(), cell(0, 0));
    stepSeconds(1.5f);
    EXPECT_TRUE(cell(2, 0)->get_HasItem());
}

// The ray order is a Fisher-Yates shuffle of the walk order: with every
// draw 0 it is the walk order turned left by one, and it changes with the
// seed.
TEST_F(DiscoBall, RayOrderIsShuffled) {
    // clang-format off
    powerBoard({"Y  Y  Y  Y",
                "Y  Y  DY Y"});
    // clang-format on
    std::vector<Cell*> walk;
    for (Cell* c : grid->WalkOnExistings()) {
        if (c->get_HasItem() && c->get_CurrentItem()->GetMatchType() == MatchType::Yellow) walk.push_back(c);
    }
    Mathf::Random::SetScriptedSource([] { return 0u; });
    engine::Ptr<DiscoBallItem> ball(at<DiscoBallItem>(2, 0));
    hit(2, 0);
    Mathf::Random::SetScriptedSource(nullptr);
    std::vector<Cell*> rotated(walk.begin() + 1, walk.end());
    rotated.push_back(walk.front());
    EXPECT_EQ(ball->get_Targets(), rotated);
}

// A ball made without a colour (a refill) takes a colour of the board,
// never "none", which would make every obstacle a target.
TEST_F(DiscoBall, BallWithoutColourTakesABoardColour) {
    // clang-format off
    powerBoard({"P  P",
                "P  ."});
    // clang-format on
    engine::Ptr<Item> made = Create(ItemType::DiscoBall, 0);
    auto* ball = dynamic_cast<DiscoBallItem*>(made.get());
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->get_Colour(), MatchType::Purple);
}

}  // namespace
}  // namespace powerups
