// The top bar of the play screen: every goal shows a real picture sized as
// the flying items expect, goals never overlap, a met goal shows its done
// mark, and the score bar lights the stars it passes.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ImageView.h"
#include "game/play/PlaySession.h"
#include "tests/play/PlayTestLevel.h"

namespace {

constexpr int kShippedLevels = 26;

std::unique_ptr<PlaySession> StartLevel(const LevelSource& source) {
    playtest::UseBuiltResources();
    std::string error;
    std::unique_ptr<PlaySession> session = PlaySession::Start(source, 1, error);
    EXPECT_TRUE(session) << error;
    return session;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// A goal kind of a shipped level whose picture is missing would show the
// engine's placeholder box; an icon sized differently from what
// getGoalIconScale reports makes collected items land at the wrong size;
// goals spaced too tightly run into each other (three goals once did).
TEST(GoalPanelTest, ShippedGoalsShowPicturesThatNeverOverlap) {
    for (int number = 1; number <= kShippedLevels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        auto session = StartLevel(LevelSource::Shipped(number));
        ASSERT_TRUE(session);
        const PlayHost& host = session->host();
        const int goals = static_cast<int>(host.get_GoalNames().size());
        ASSERT_GE(goals, 1);
        for (int i = 0; i < std::min(goals, PlayHost::kGoalSlots); ++i) {
            SCOPED_TRACE(host.get_GoalNames()[static_cast<size_t>(i)]);
            const engine::ImageView& icon = *host.get_GoalIcon(i);
            EXPECT_TRUE(icon.isVisible());
            EXPECT_FALSE(icon.getPicture().isEmpty());
            EXPECT_FALSE(icon.getPicture().isPlaceholder()) << icon.getPicture().getName();
            const engine::Size size = icon.getContentSize();
            EXPECT_LE(size.height, PlayHost::kGoalIconSize + 0.01f);
            EXPECT_LE(size.width, PlayHost::kGoalIconMaxWidth + 0.01f);
            EXPECT_TRUE(size.height > PlayHost::kGoalIconSize - 0.01f ||
                        size.width > PlayHost::kGoalIconMaxWidth - 0.01f)
                << "70 high unless the slot's width limits it";
            EXPECT_FLOAT_EQ(host.getGoalIconScale(i), size.width);
            EXPECT_FALSE(host.IsGoalDone(i));
            for (int j = 0; j < i; ++j) EXPECT_FALSE(Overlap(host.GoalSlotBounds(i), host.GoalSlotBounds(j))) << j;
        }
        for (int i = goals; i < PlayHost::kGoalSlots; ++i) EXPECT_FALSE(host.get_GoalIcon(i)->isVisible()) << i;
    }
}

// Unused slots still hold their layout: two goals sit 30 % in from the
// outer slots, symmetric about the panel's middle, one goal in the middle.
TEST(GoalPanelTest, FewerGoalsAreCentred) {
    const playtest::TestLevel one{{"R B", "B R"}, 5, {{"redcubegoal", 3}}};
    const playtest::TestLevel two{{"R B", "B R"}, 5, {{"redcubegoal", 3}, {"bluecubegoal", 3}}};
    const playtest::TestLevel three{
        {"R B", "B R"}, 5, {{"redcubegoal", 3}, {"bluecubegoal", 3}, {"yellowcubegoal", 3}}};
    float middle = 0.f;
    float spacing = 0.f;
    {
        auto session = StartLevel(LevelSource::File(three.Write("panel3")));
        ASSERT_TRUE(session);
        const PlayHost& host = session->host();
        middle = host.getGoalIconPos(1).x;
        spacing = host.getGoalIconPos(2).x - middle;
        EXPECT_FLOAT_EQ(middle - host.getGoalIconPos(0).x, spacing);
    }
    {
        auto session = StartLevel(LevelSource::File(two.Write("panel2")));
        ASSERT_TRUE(session);
        EXPECT_FLOAT_EQ(session->host().getGoalIconPos(0).x, middle - 0.7f * spacing);
        EXPECT_FLOAT_EQ(session->host().getGoalIconPos(1).x, middle + 0.7f * spacing);
    }
    {
        auto session = StartLevel(LevelSource::File(one.Write("panel1")));
        ASSERT_TRUE(session);
        EXPECT_FLOAT_EQ(session->host().getGoalIconPos(0).x, middle);
    }
}

// A met goal swaps its count for the done mark, and a count raised again
// (a goal that grows back) brings the count back.
TEST(GoalPanelTest, MetGoalShowsDoneMark) {
    const playtest::TestLevel level{{"R B", "B R"}, 5, {{"redcubegoal", 3}, {"bluecubegoal", 3}}};
    auto session = StartLevel(LevelSource::File(level.Write("done")));
    ASSERT_TRUE(session);
    PlayHost& host = session->host();
    host.updateGoalCount(0, 0);
    EXPECT_TRUE(host.IsGoalDone(0));
    EXPECT_FALSE(host.IsGoalDone(1));
    EXPECT_FALSE(Overlap(host.GoalSlotBounds(0), host.GoalSlotBounds(1)));
    host.updateGoalCount(0, 2);
    EXPECT_FALSE(host.IsGoalDone(0));
    host.updateGoalCount(7, 0);  // out of range: ignored
}

// The bar runs towards the score rather than jumping, and lights every
// star it passes, so a score past the last threshold ends with all three.
TEST(GoalPanelTest, ScoreBarLightsStarsItPasses) {
    const playtest::TestLevel level{{"R B", "B R"}, 5, {{"redcubegoal", 3}}};  // stars at 10, 20, 30
    auto session = StartLevel(LevelSource::File(level.Write("stars")));
    ASSERT_TRUE(session);
    PlayHost& host = session->host();
    EXPECT_EQ(host.get_StarsShown(), 0);
    host.updateScorebar(25);
    EXPECT_EQ(host.get_StarsShown(), 0);  // the bar has not moved yet
    session->Step(120);
    EXPECT_EQ(host.get_StarsShown(), 2);
    host.updateScorebar(1000);
    session->Step(120);
    EXPECT_EQ(host.get_StarsShown(), 3);
}

}  // namespace
