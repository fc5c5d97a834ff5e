// Hints as a built level runs them: prepared with the level, driven by its
// frame step, gone with its tear-down.
#include "game/turn/HintManager.h"
#include "tests/level/builder_fixture.h"

using namespace buildertest;

namespace {

class HintLevel : public BuilderFixture {
protected:
    static LevelText FiveReds() {
        LevelText text;
        text.rows = {"2 2 2 2 2", "1 3 1 3 1"};
        text.goals = {{"redcubegoal", 1}};
        return text;
    }

    std::string pictureAt(int x, int y) const {
        auto* sprite = dynamic_cast<engine::Sprite*>(LevelBuilder::getItemSprite(cell(x, y)->get_CurrentItem()));
        return sprite ? sprite->getPictureName() : "";
    }
};

// The level's own frame step shows the marks: hints are set up for the
// level being built, not for whichever level came before.
TEST_F(HintLevel, BuiltLevelShowsMarksFromItsFrameStep) {
    ASSERT_TRUE(build(FiveReds()));
    HintManager* hints = HintManager::getIfExists();
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->get_Level(), level());
    runFrames();
    app->step(2);
    EXPECT_EQ(pictureAt(0, 1), HintManager::MarkPictureName(MatchType::Red, ItemType::Rocket));
    EXPECT_NE(pictureAt(0, 0), HintManager::MarkPictureName(MatchType::Yellow, ItemType::Rocket));
    layoutRoot->unschedule("onframe");
}

// Hints turned off in one level (out of moves, a stuck board) are on again
// in the next one, with nothing counted from the old board.
TEST_F(HintLevel, NextLevelStartsWithHintsOn) {
    ASSERT_TRUE(build(FiveReds()));
    HintManager::getInstance().set_HintsEnabled(false);
    HintManager::getInstance().IncreaseNoShuffleCount();
    newBuilder(&panel);
    ASSERT_TRUE(build(FiveReds()));
    EXPECT_TRUE(HintManager::getInstance().get_HintsEnabled());
    EXPECT_EQ(HintManager::getInstance().get_NoShuffleCount(), 0);
    EXPECT_EQ(HintManager::getInstance().get_Level(), level());
}

// A goal flight that lands after the tear-down completes the goal; it must
// not bring back a hint manager without a level.
TEST_F(HintLevel, TearDownEndsHintsForGood) {
    ASSERT_TRUE(build(FiveReds()));
    Level* old = level();
    builder->cleanUp();
    EXPECT_EQ(HintManager::getIfExists(), nullptr);
    old->DecreaseGoal(ItemType::SolidRed, true);
    ASSERT_TRUE(old->goalsCompleted);
    EXPECT_EQ(HintManager::getIfExists(), nullptr);
}

}  // namespace
