// Score gains: the total a blast raises, and the number that floats up from
// where it was earned in the colour's font.
#include "tests/turn/score_fixture.h"

namespace scoretest {
namespace {

class FloatingScore : public ScoreFixture {
protected:
    void SetUp() override {
        ScoreFixture::SetUp();
        // An open goal the board never meets, so the level is not won meanwhile.
        level->AddGoal(Goal("duckgoal", 1));
    }
};

// A blast scores its cubes, each bubble it pops and the obstacle it destroys
// next to it, all in one number in the group's colour at the tapped cell,
// scaled with the board; the obstacle shows no number of its own.
TEST_F(FloatingScore, BlastWithBubblesAndNeighbourIsOneGainAtTheTappedCell) {
    // clang-format off
    play({"C1  .   .",
          "R   R+b  G",
          "R+b  B   G"});
    // clang-format on
    std::vector<int> barTotals;
    ScoreManager::getInstance().scoreBarUpdater = [&](int total) { barTotals.push_back(total); };
    grid->UserPerfomedTouchOnCell(cell(0, 1));

    EXPECT_EQ(score(), 3 * 10 + 2 * Cell::kBubbleScore + 50);
    EXPECT_EQ(barTotals, std::vector<int>{score()});
    EXPECT_FALSE(cell(0, 2)->get_HasItem());
    const auto labels = floatingNumbers();
    ASSERT_EQ(labels.size(), 1u);
    const engine::BitmapText& label = *labels.front();
    EXPECT_EQ(label.getString(), std::to_string(score()));
    EXPECT_EQ(label.getFntFile(), "fonts/numberred.fnt");
    EXPECT_EQ(label.getLocalZOrder(), ScoreManager::kFloatDrawOrder);
    EXPECT_NEAR(label.getPosition().x, 360.f, 1e-3f);
    EXPECT_NEAR(label.getPosition().y, 590.f + 100.f * kBoardScale, 1e-3f);
    EXPECT_FLOAT_EQ(label.getScale(), kBoardScale * ScoreManager::kFloatScale);
}

// The number rises 100 points and fades out over one second, then goes.
TEST_F(FloatingScore, RisesFadesAndIsRemovedAfterOneSecond) {
    play({"R  G"});
    ScoreManager::RaiseScore(250, cell(1, 0)->GetFrozenPosition(), MatchType::None);
    ASSERT_EQ(floatingNumbers().size(), 1u);
    engine::Ptr<engine::BitmapText> label(floatingNumbers().front());
    const engine::Vec2 start = label->getPosition();
    EXPECT_EQ(start, onScreen(1, 0));

    step(30);
    EXPECT_GT(label->getPosition().y, start.y + 50.f);  // quartic ease-out: most of the rise early
    EXPECT_LT(label->getPosition().y, start.y + 100.f);
    EXPECT_LT(label->getOpacity(), 255);
    EXPECT_GT(label->getOpacity(), 128);  // quartic ease-in: most of the fade late
    step(28);
    EXPECT_EQ(floatingNumbers().size(), 1u);
    step(3);
    EXPECT_TRUE(floatingNumbers().empty());
    EXPECT_NEAR(label->getPosition().y, start.y + ScoreManager::kFloatRise, 1e-3f);
    EXPECT_EQ(score(), 250);
}

struct FontCase {
    MatchType colour;
    const char* font;
};

class FloatingFont : public FloatingScore, public ::testing::WithParamInterface<FontCase> {};

// Each colour floats in its own font; no colour (power-ups, the bonus) in white.
TEST_P(FloatingFont, ColourPicksItsFont) {
    play({"R"});
    ScoreManager::RaiseScore(40, {}, GetParam().colour);
    ASSERT_EQ(floatingNumbers().size(), 1u);
    EXPECT_EQ(floatingNumbers().front()->getFntFile(), GetParam().font);
    EXPECT_EQ(floatingNumbers().front()->getString(), "40");
}

INSTANTIATE_TEST_SUITE_P(Colours, FloatingFont,
                         ::testing::Values(FontCase{MatchType::Yellow, "fonts/numberyellow.fnt"},
                                           FontCase{MatchType::Red, "fonts/numberred.fnt"},
                                           FontCase{MatchType::Blue, "fonts/numberblue.fnt"},
                                           FontCase{MatchType::Green, "fonts/numbergreen.fnt"},
                                           FontCase{MatchType::Purple, "fonts/numberpurple.fnt"},
                                           FontCase{MatchType::Orange, "fonts/numberorange.fnt"},
                                           FontCase{MatchType::None, "fonts/numberwhite.fnt"},
                                           FontCase{static_cast<MatchType>(7), "fonts/numberwhite.fnt"}));

// A gain of 0 shows nothing and redraws nothing; a sudden gain adds quietly.
TEST_F(FloatingScore, ZeroAndSuddenGainsShowNothing) {
    play({"R"});
    int redraws = 0;
    ScoreManager::getInstance().scoreBarUpdater = [&](int) { ++redraws; };
    ScoreManager::RaiseScore(0, {}, MatchType::Red);
    ScoreManager::RaiseSudden(300);
    EXPECT_EQ(score(), 300);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(floatingNumbers().empty());
}

// Without a level set up (no board on screen) the total still counts.
TEST_F(FloatingScore, WithoutABoardOnlyTheTotalChanges) {
    play({"R"});
    ScoreManager::getInstance().SceneReloadedSetups(nullptr);
    ScoreManager::RaiseScore(70, {}, MatchType::Red);
    EXPECT_EQ(score(), 70);
    EXPECT_TRUE(floatingNumbers().empty());
}

}  // namespace
}  // namespace scoretest
