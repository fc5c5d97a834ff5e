// The bomb: its 3 by 3 square clipped to the board, the shake before the
// burst, chains of bombs one after another, the can toss's second hit, score.
#include "tests/powerups/PowerUpFixture.h"

namespace powerups {
namespace {

class Bomb : public PowerUpFixture {};

class BombArea : public HitPictureFixture {};

// The burst clears the square around the bomb and nothing else; a corner
// bomb bursts only the cells on the board; holes and immune items stay.
TEST_P(BombArea, BurstsTheSquareOnTheBoard) { expectHitLeavesPicture(); }

INSTANTIATE_TEST_SUITE_P(
    Squares, BombArea,
    ::testing::Values(HitCase{"Centre",
                              // clang-format off
                {"R  G  B  Y  O",
                 "G  R  #  B  Y",
                 "B  Y  * S  O",
                 "Y  G  R  B  P",
                 "R  Y  G  B  P"},
                              // clang-format on
                              2,
                              2,
                              // clang-format off
                {"R  G  B  Y  O",
                 "G  .  #  .  Y",
                 "B  .  .  S  O",
                 "Y  .  .  .  P",
                 "R  Y  G  B  P"}},
                      // clang-format on
                      HitCase{"Corner",
                              // clang-format off
                {"R  G  B",
                 "G  R  Y",
                 "* Y  O"},
                              // clang-format on
                              0,
                              0,
                              // clang-format off
                {"R  G  B",
                 ".  .  Y",
                 ".  .  O"}}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

// It shakes for 0.6 s and bursts at 0.7 s; the bomb goes and the board is
// free again 0.05 s later, the same frame taps are taken again.
TEST_F(Bomb, BurstsAfterTheShake) {
    powerBoard({"R  * G"});
    engine::Ptr<BombItem> bomb(at<BombItem>(1, 0));
    hit(1, 0);
    EXPECT_TRUE(cell(1, 0)->get_FallRejections() > 0) << "its cell is held from the moment it fires";
    stepSeconds(0.65f);
    EXPECT_TRUE(cell(0, 0)->get_HasItem());
    EXPECT_EQ(playedEffect(BombItem::kBurstSound), 1) << "the sound comes when the shake ends";
    stepSeconds(0.1f);
    EXPECT_FALSE(cell(0, 0)->get_HasItem());
    EXPECT_FALSE(cell(2, 0)->get_HasItem());
    EXPECT_EQ(score(), 500 + 20);
    const int rest = settle();
    ASSERT_GE(rest, 0);
    EXPECT_LE(rest, 4);
    EXPECT_TRUE(bomb->finished);
    EXPECT_TRUE(bomb->get_Removed());
    EXPECT_FALSE(TapListener::IsTapRefused());
    expectAtRest();
}

// A bomb set off by another bomb's burst waits 0.1 s longer, so the chain
// goes off one after another: its own burst comes 0.8 s after it was hit.
TEST_F(Bomb, ChainedBombWaitsLonger) {
    powerBoard({"R  * * R  G"});
    hit(1, 0);
    stepSeconds(0.75f);
    ASSERT_FALSE(cell(0, 0)->get_HasItem());
    ASSERT_FALSE(cell(2, 0)->get_HasItem()) << "the second bomb is set off by the burst";
    stepSeconds(0.7f);  // 1.45 s: an unchained bomb would have burst at 1.4 s
    EXPECT_TRUE(cell(3, 0)->get_HasItem());
    stepSeconds(0.1f);
    EXPECT_FALSE(cell(3, 0)->get_HasItem());
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(pic(), normalized({".  .  .  .  G"}));
    expectAtRest();
}

// A can toss in the area is marked during the burst and asked about its
// extra hit only once the whole area has been processed.
TEST_F(Bomb, CanTossCheckedAfterTheWholeArea) {
    // clang-format off
    powerBoard({"R  G  B",
                "G  * Y",
                "K  Y  O"});
    // clang-format on
    engine::Ptr<CanTossStandIn> can(at<CanTossStandIn>(0, 0));
    hit(1, 1);
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(can->marked, 1);
    EXPECT_EQ(can->checked, 1);
    EXPECT_FALSE(can->checkedWhileOthersRemain);
}

struct LeftoverCase {
    const char* name;
    std::vector<std::string> board;
    int expectedScore;
};

class BombLeftover : public PowerUpFixture, public ::testing::WithParamInterface<LeftoverCase> {};

// An item that leaves without exploding counts only when something before
// it in the area has already scored.
TEST_P(BombLeftover, CountsOnlyAfterAScore) {
    powerBoard(GetParam().board);
    hit(1, 0);
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(score(), GetParam().expectedScore);
}

INSTANTIATE_TEST_SUITE_P(Rules, BombLeftover,
                         ::testing::Values(LeftoverCase{"LeaverFirst", {"L  * R"}, 500 + 10},
                                           LeftoverCase{"LeaverAfterACube", {"R  * L"}, 500 + 10 + 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bomb looks like a bomb: its model from "play/cellBomb.csb" hangs on
// the sprite and plays its idle animation.
TEST_F(Bomb, ShowsItsModelWithIdleAnimation) {
    powerBoard({"*"});
    BombItem* bomb = at<BombItem>(0, 0);
    engine::Node* model = bomb->get_Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getParent(), bomb->sprite.get());
    EXPECT_FLOAT_EQ(model->getPositionX(), 3.f);
    EXPECT_FLOAT_EQ(model->getPositionY(), -12.f);
    auto* picture = dynamic_cast<engine::Sprite*>(model->getChildByName("bomb"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPictureName(), PowerUpPictures::kBomb);
    EXPECT_FALSE(picture->isPlaceholder());
    const float before = picture->getRotation();
    step(30);
    EXPECT_NE(picture->getRotation(), before);
    step(120);  // it loops
    EXPECT_GT(model->getNumberOfRunningActions(), 0);
}

}  // namespace
}  // namespace powerups
