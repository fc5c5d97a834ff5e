#include "game/level/LevelContext.h"
#include "tests/level/builder_fixture.h"

using namespace buildertest;

namespace {

// A panel with a red goal icon far from the board, so collected cubes fly
// as copies under the layout root for a while.
class IconPanel : public SilentGoalPanel {
public:
    int getGoalIdx(ItemType kind) const override { return kind == ItemType::SolidRed ? 0 : -1; }
    engine::Vec2 getGoalIconPos(int) const override { return {600.f, 1250.f}; }
};

class BuilderTearDown : public BuilderFixture {
protected:
    void SetUp() override {
        BuilderFixture::SetUp();
        newBuilder(&iconPanel);
    }
    IconPanel iconPanel;
};

// Leaving the level while cubes fly to the panel and a flow and a delayed
// call wait: nothing of the old level runs afterwards (under the address
// sanitizer a late callback into the freed level or managers fails here).
TEST_F(BuilderTearDown, TearDownWhileFlightsRunIsSafe) {
    ASSERT_TRUE(builder->build(1, 11));
    runFrames();
    grid()->UserPerfomedTouchOnCell(cell(3, 0));  // the two reds at the bottom right
    ASSERT_EQ(level()->movesUsed, 1);
    ASSERT_GT(layoutRoot->getChildren().size(), 4u) << "flying copies expected under the layout root";
    bool flowRan = false;
    bool delayedRan = false;
    conex::cnxFlowManager::createFlow()->delay(0.5f)->once([&flowRan] { flowRan = true; });
    LevelBuilder::get_SchedulerNode()->scheduleOnce([&delayedRan](float) { delayedRan = true; }, 0.5f, "later");
    app->step(3);

    builder->cleanUp();
    EXPECT_EQ(LevelBuilder::get_ActiveLevel(), nullptr);
    EXPECT_EQ(LevelBuilder::get_PmUpdateNode(), nullptr);
    EXPECT_EQ(LevelBuilder::get_SchedulerNode(), nullptr);
    EXPECT_EQ(layoutRoot->getChildren().size(), 2u);  // bg and board only
    EXPECT_EQ(conex::cnxFlowManager::flowCount(), 0u);
    layoutRoot->unschedule("onframe");
    builder.reset();
    app->step(120);
    EXPECT_FALSE(flowRan);
    EXPECT_FALSE(delayedRan);
    EXPECT_EQ(LevelContext::Active(), nullptr);  // the level's parts went with its builder
    EXPECT_EQ(FallManager::getIfExists(), nullptr);
}

// Tear-down twice, or only by the destructor, is safe.
TEST_F(BuilderTearDown, CleanUpIsIdempotent) {
    ASSERT_TRUE(builder->build(1, 11));
    grid()->UserPerfomedTouchOnCell(cell(3, 0));
    builder->cleanUp();
    builder->cleanUp();
    builder.reset();
    newBuilder(&iconPanel);
    ASSERT_TRUE(builder->build(1, 11));
    grid()->UserPerfomedTouchOnCell(cell(3, 0));
    builder.reset();  // no cleanUp call at all
    app->step(60);
}

}  // namespace
