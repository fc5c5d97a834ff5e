#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/turn/flow_fixture.h"

using conex::cnxFlow;
using conex::cnxFlowManager;
using flowtest::FlowFixture;
using flowtest::kFrame;

namespace {

// Stands for per-level game state (a manager that goes at level end).
struct LevelState {
    std::vector<std::string> log;
};

// A board object whose destructor reports to the level, as items do.
class ReportingItem : public engine::Node {
public:
    explicit ReportingItem(LevelState* level) : level_(level) {}
    ~ReportingItem() override { level_->log.push_back("item freed"); }

private:
    LevelState* level_;
};

class FlowTeardown : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        layoutRoot = engine::Node::create();
        layoutRoot->addChild(updaterNode);
    }
    engine::Ptr<engine::Node> layoutRoot;
};

// The updater is an ordinary per-frame callback under its key: flows advance
// with the engine's frames, and only while it is scheduled.
TEST_F(FlowTeardown, UpdaterDrivesFlowsFromTheEngineFrame) {
    EXPECT_TRUE(updaterNode->isScheduled(cnxFlowManager::kUpdaterKey));
    cnxFlowManager::createFlow()->delay(0.05f)->once(mark("A"));
    EXPECT_EQ(runUntil("A"), 3);
}

// Level end drops every flow at once, while the level's state still exists:
// captures are released inside cleanUp (not at the next build, when the
// state they report to is gone), no step runs afterwards, and the updater
// node is unscheduled and detached.
TEST_F(FlowTeardown, CleanUpStopsEverythingBeforeTheLevelGoes) {
    auto level = std::make_unique<LevelState>();
    {
        engine::Ptr<engine::Node> item = engine::make<ReportingItem>(level.get());
        LevelState* state = level.get();
        cnxFlowManager::createFlow()->once(mark("started"))->delay(1.f)->once([state, item] {
            state->log.push_back("late step");
        });
    }
    frames(10);
    EXPECT_TRUE(level->log.empty());

    cnxFlowManager::cleanUp(updaterNode.get());
    EXPECT_FALSE(updaterNode->isScheduled(cnxFlowManager::kUpdaterKey));
    EXPECT_EQ(updaterNode->getParent(), nullptr);
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
    EXPECT_EQ(level->log, std::vector<std::string>{"item freed"});

    level.reset();
    frames(120);  // the old updater must not come back
    EXPECT_EQ(events, std::vector<std::string>{"started@1"});
}

// Quitting from inside a flow step (the step starts the level's tear-down):
// the step ends normally and nothing else of the level's flows runs.
TEST_F(FlowTeardown, CleanUpFromInsideAStep) {
    engine::Node* node = updaterNode.get();
    cnxFlowManager::createFlow()->once([this, node] {
        cnxFlowManager::cleanUp(node);
        mark("quit")();
    });
    cnxFlowManager::createFlow()->once(mark("never"));
    updaterNode.reset();  // the layout root holds it, as in a level
    frames(3);
    EXPECT_EQ(events, std::vector<std::string>{"quit@1"});
    EXPECT_EQ(cnxFlowManager::flowCount(), 0u);
    EXPECT_TRUE(layoutRoot->getChildren().empty());
}

// The next level schedules a new updater after a reset: its flows run, the
// previous level's do not.
TEST_F(FlowTeardown, NextLevelStartsClean) {
    cnxFlowManager::createFlow()->delay(0.5f)->once(mark("old level"));
    frames(5);
    cnxFlowManager::cleanUp(updaterNode.get());

    cnxFlowManager::reset();
    engine::Ptr<engine::Node> next = engine::Node::create();
    layoutRoot->addChild(next);
    cnxFlowManager::scheduleUpdater(*next);
    cnxFlowManager::createFlow()->once(mark("new level"));
    frames(60);
    EXPECT_EQ(events, std::vector<std::string>{"new level@6"});
}

}  // namespace
