// What every power-up shares: the auto-explosion and what it holds, the
// flight into a combo, the combo hint, the creation effect, the tap path.
#include "tests/powerups/PowerUpFixture.h"

namespace powerups {
namespace {

class SpecialItems : public PowerUpFixture {};

// Set off by itself after its delay, the item blocks taps and (when it
// blocks falls) all falling until its effect has finished, then lets go of
// everything at once.
TEST_F(SpecialItems, AutoExplosionHoldsTapsAndFallsUntilFinished) {
    powerBoard({"R  * G"});
    engine::Ptr<BombItem> bomb(at<BombItem>(1, 0));
    bomb->StartAutoExplode(0.3f);
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 1);
    stepSeconds(0.25f);
    EXPECT_FALSE(bomb->fired);
    stepSeconds(0.1f);
    EXPECT_TRUE(bomb->fired);
    EXPECT_EQ(item(1, 0), nullptr) << "it explodes its own cell through the grid";
    while (!bomb->finished) {
        ASSERT_EQ(TapListener::get_BlockRequests(), 1);
        step();
        ASSERT_LT(frame(), 200);
    }
    step();  // the auto-explosion sees the end in its next turn
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_FALSE(TapListener::IsTapRefused());
    EXPECT_EQ(pic(), normalized({".  .  ."}));
    expectAtRest();
}

// A bonus rocket (blocks-falls flag cleared) holds no waiting-fall blocker.
TEST_F(SpecialItems, RocketWithoutFallBlockLetsColumnsFall) {
    powerBoard({"H  R"});
    auto* rocket = at<HorizontalRocketItem>(0, 0);
    rocket->set_BlocksFalls(false);
    rocket->StartAutoExplode(0.f);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);
    ASSERT_GE(settle(), 0);
    expectAtRest();
}

// An item that left its cell before its delay ran out never fires; the
// auto-explosion must not wait for it for ever.
TEST_F(SpecialItems, AutoExplosionOfAnItemThatLeftDoesNotHang) {
    powerBoard({"*"});
    engine::Ptr<BombItem> bomb(at<BombItem>(0, 0));
    bomb->StartAutoExplode(0.2f);
    cell(0, 0)->set_CurrentItem(nullptr);
    bomb->RemoveSelf();
    ASSERT_GE(settle(120), 0);
    EXPECT_FALSE(bomb->fired);
    expectAtRest();
}

// Flying into a combo: 0.3 s to the combo's cell with the board held, then
// the item goes and the counters come back.
TEST_F(SpecialItems, MoveToComboItemFliesAndGoes) {
    powerBoard({"H  .  *"});
    engine::Ptr<SpecialItem> rocket(at<SpecialItem>(0, 0));
    cell(0, 0)->set_CurrentItem(nullptr);
    rocket->MoveToComboItem(cell(2, 0));
    EXPECT_EQ(falls().get_MechanicAnimations(), 1);
    EXPECT_EQ(falls().get_WaitingFallBlockers(), 1);
    stepSeconds(0.25f);
    EXPECT_FALSE(rocket->get_Removed());
    stepSeconds(0.1f);
    EXPECT_TRUE(rocket->get_Removed());
    EXPECT_FLOAT_EQ(rocket->sprite->getPositionX(), 200.f);
    EXPECT_EQ(rocket->sprite->getParent(), nullptr);
    expectAtRest();
}

// The combo hint glows under the item, follows its sprite, and goes when
// hidden, when the item fires, and when the item is removed.
TEST_F(SpecialItems, ComboHintFollowsAndGoes) {
    powerBoard({"H  V  R"});
    engine::Ptr<SpecialItem> rocket(at<SpecialItem>(0, 0));
    rocket->DisplayComboHint(true);
    engine::Ptr<engine::Node> glow = rocket->comboHintEffect;
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->getParent(), boardNode.get());
    EXPECT_EQ(glow->getLocalZOrder(), ParticleLibrary::kComboHintDrawOrder);
    EXPECT_FLOAT_EQ(glow->getPositionY(), -ParticleLibrary::kComboHintDrop);
    rocket->DisplayComboHint(true);
    EXPECT_EQ(rocket->comboHintEffect, glow) << "one glow, not two";
    rocket->sprite->setPosition({0.f, 60.f});
    step();
    EXPECT_FLOAT_EQ(glow->getPositionY(), 60.f - ParticleLibrary::kComboHintDrop);
    hit(0, 0);
    EXPECT_FALSE(rocket->comboHintEffect);
    EXPECT_EQ(glow->getParent(), nullptr);

    engine::Ptr<SpecialItem> other(at<SpecialItem>(1, 0));
    ASSERT_TRUE(other);
    ASSERT_GE(settle(), 0);  // the first rocket's line sets the second off
    EXPECT_TRUE(other->finished);
}

// The creation effect plays 0.3 s after creation at the item's cell, and
// not at all when the item has left its cell by then.
TEST_F(SpecialItems, CreationEffectAfterADelayOnlyInACell) {
    powerBoard({"* *"});
    auto effects = [this] {
        int count = 0;
        for (const auto& child : boardNode->getChildren()) count += child->getName() == "particle/goalStar.csb";
        return count;
    };
    at<SpecialItem>(0, 0)->PlaySpecialItemCreationAnimation();
    engine::Ptr<SpecialItem> gone(at<SpecialItem>(1, 0));
    gone->PlaySpecialItemCreationAnimation();
    cell(1, 0)->set_CurrentItem(nullptr);
    stepSeconds(0.25f);
    EXPECT_EQ(effects(), 0);
    stepSeconds(0.1f);
    EXPECT_EQ(effects(), 1);
}

// An explosion for an effect on an empty cell or an immune item only
// shakes the cell's bubble; the immune item keeps its own score switch.
TEST_F(SpecialItems, ExplodeBySpecialItemSkipsEmptyAndImmune) {
    powerBoard({"* .+b S+b"});
    auto* bomb = at<BombItem>(0, 0);
    EXPECT_FALSE(bomb->ExplodeBySpecialItem(cell(1, 0)));
    EXPECT_FALSE(bomb->ExplodeBySpecialItem(cell(2, 0)));
    EXPECT_TRUE(cell(1, 0)->hasBubble && cell(2, 0)->hasBubble);
    EXPECT_NE(cell(1, 0)->bubbleSprite->getActionByTag(Cell::kBubbleActionTag), nullptr);
    EXPECT_TRUE(item(2, 0)->raisesScore);
}

// The tap path: a tapped rocket counts one move and fires; taps are refused
// while it flies and taken again the frame its effect ends.
TEST_F(SpecialItems, TappedRocketCountsAMoveAndRefusesTapsUntilDone) {
    // clang-format off
    powerBoard({"R  H  G",
                "B  Y  B"});
    // clang-format on
    tap(1, 1);
    EXPECT_EQ(level->movesUsed, 1);
    EXPECT_FALSE(cell(1, 1)->get_HasItem());
    int frames = 0;
    while (TapListener::IsTapRefused()) {
        step();
        ASSERT_LT(++frames, 120);
    }
    EXPECT_EQ(frames, 37) << "max(1 + 3, 12 - 1) * 0.055 s = 0.605 s";
    EXPECT_TRUE(still());
    // clang-format off
    EXPECT_EQ(pic(), normalized({".  .  .",
                                 "B  Y  B"}));
    // clang-format on
    expectAtRest();
}

}  // namespace
}  // namespace powerups
