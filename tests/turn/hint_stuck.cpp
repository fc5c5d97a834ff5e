// A board without a group to tap: counted, shuffled once, held off while
// something still works on the board.
#include <functional>

#include "tests/turn/hint_fixture.h"

namespace hinttest {
namespace {

// Colours repeat, but no two equal cubes touch.
const std::vector<std::string> kStuck = {"R G B", "G B R", "B R G"};

class HintStuck : public HintFixture {
public:
    // The middle cell, which a hold makes reject falls.
    Cell* middle() const { return cell(1, 1); }

protected:
    // Steps until the first shuffle, at most `maxFrames`; answers how many
    // scans ran until then (frames that are not multiples of 20).
    int scansUntilShuffle(int maxFrames = 200) {
        int scans = 0;
        for (int i = 0; i < maxFrames && ShuffleManager::getInstance().get_ShuffleCount() == 0; ++i) {
            step();
            if (!SlowCheckTime::ShouldPass(Ext_getCurrentFrame())) ++scans;
        }
        return ShuffleManager::getInstance().get_ShuffleCount() > 0 ? scans : -1;
    }

    // Steps until `n` scans have run.
    void runScans(int n) {
        while (n > 0) {
            step();
            if (!SlowCheckTime::ShouldPass(Ext_getCurrentFrame())) --n;
        }
    }

    int tappableGroups() const {
        std::vector<MatchGroupPtr> groups;
        grid->PopulateAllMatchesIntoList(groups);
        int count = 0;
        for (const MatchGroupPtr& g : groups) {
            Item* first = g->cells.front()->get_CurrentItem();
            count += g->CanExplode && first && first->CanBeMatchable() ? 1 : 0;
        }
        return count;
    }
};

// A quiet stuck board is shuffled exactly once, at its 21st scan; hints
// come back 0.8 s later, the board then has a move, and every counter the
// shuffle raised is back at rest.
TEST_F(HintStuck, StuckBoardIsShuffledOnceAndThenHasAMove) {
    hintBoard(kStuck);
    EXPECT_EQ(scansUntilShuffle(), HintManager::kStuckThreshold + 1);
    EXPECT_FALSE(hints().get_HintsEnabled());
    EXPECT_EQ(hints().get_StuckCount(), 0);

    stepSeconds(ShuffleManager::kRestoreHintsDelay + 0.05f);
    EXPECT_TRUE(hints().get_HintsEnabled());
    ASSERT_GE(settle(), 0);
    EXPECT_GE(tappableGroups(), 1);
    step(120);
    EXPECT_EQ(ShuffleManager::getInstance().get_ShuffleCount(), 1);
    EXPECT_EQ(hints().get_StuckCount(), 0);
    expectAtRest();
}

// A board whose only move is a lone power-up cannot be shuffled; the player
// may still tap the power-up, so hints come back while moves are left, and
// stay off once they are not.
TEST_F(HintStuck, RefusedShuffleWithPowerUpKeepsHintsWhileMovesLeft) {
    for (const bool movesLeft : {true, false}) {
        SCOPED_TRACE(movesLeft ? "moves left" : "no moves left");
        hintBoard({"R G H", "G R B"});
        if (!movesLeft) level->movesUsed = level->moveCount;
        runScans(HintManager::kStuckThreshold);
        EXPECT_EQ(hints().get_StuckCount(), HintManager::kStuckThreshold);
        runScans(1);
        EXPECT_EQ(ShuffleManager::getInstance().get_ShuffleCount(), 0);
        EXPECT_EQ(hints().get_HintsEnabled(), movesLeft);
        EXPECT_EQ(hints().get_StuckCount(), 0);
        updaterNode->unschedule("onframe");
    }
}

// A combo of power-ups is no group of cubes: a board with only a rocket
// pair is stuck too, and the shuffle refuses it (power-ups on the board).
TEST_F(HintStuck, PowerUpPairCountsAsStuck) {
    hintBoard({"R G H", "G R V"});
    step(HintManager::kStuckThreshold + 3);
    EXPECT_TRUE(glows(2, 1));
    EXPECT_EQ(ShuffleManager::getInstance().get_ShuffleCount(), 0);
    EXPECT_TRUE(hints().get_HintsEnabled());
}

struct Hold {
    const char* name;
    std::function<void(HintStuck&)> raise;
    std::function<void(HintStuck&)> lower;
};

class HintStuckHolds : public HintStuck, public ::testing::WithParamInterface<Hold> {};

// Nothing is shuffled while something still works on the board or hints
// are off; once it lets go, the stuck count starts afresh.
TEST_P(HintStuckHolds, NoShuffleWhileHeld) {
    hintBoard(kStuck);
    GetParam().raise(*this);
    step(3 * HintManager::kStuckThreshold);
    EXPECT_EQ(ShuffleManager::getInstance().get_ShuffleCount(), 0);
    EXPECT_EQ(hints().get_StuckCount(), 0);

    GetParam().lower(*this);
    EXPECT_EQ(scansUntilShuffle(), HintManager::kStuckThreshold + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, HintStuckHolds,
    ::testing::Values(Hold{"HintsOff", [](HintStuck&) { HintManager::getInstance().set_HintsEnabled(false); },
                           [](HintStuck&) { HintManager::getInstance().set_HintsEnabled(true); }},
                      Hold{"CellRejectsFalls", [](HintStuck& t) { t.middle()->RejectsFallInside(); },
                           [](HintStuck& t) { t.middle()->AcceptsFallInside(); }},
                      Hold{"BlasterLaunching", [](HintStuck&) { HintManager::getInstance().IncreaseNoShuffleCount(); },
                           [](HintStuck&) { HintManager::getInstance().DecreaseNoShuffleCount(); }},
                      Hold{"FallBlocker", [](HintStuck&) { FallManager::getInstance().IncreaseWaitingFallBlocker(); },
                           [](HintStuck&) { FallManager::getInstance().DecreaseWaitingFallBlocker(); }},
                      Hold{"MechanicAnimation",
                           [](HintStuck&) { FallManager::getInstance().IncreaseMechanicAnimation(); },
                           [](HintStuck&) { FallManager::getInstance().DecreaseMechanicAnimation(); }},
                      Hold{"GoalItemCollecting", [](HintStuck&) { FallManager::getInstance().IncreaseStatAnimation(); },
                           [](HintStuck&) { FallManager::getInstance().DecreaseStatAnimation(); }}),
    [](const ::testing::TestParamInfo<Hold>& info) { return std::string(info.param.name); });

// A won level is never shuffled, however stuck its board.
TEST_F(HintStuck, WonLevelIsNotShuffled) {
    hintBoard(kStuck);
    level->DecreaseGoal(level->get_Goals().front().Type, true);
    hints().set_HintsEnabled(true);  // even if something turned them on again
    step(3 * HintManager::kStuckThreshold);
    EXPECT_EQ(ShuffleManager::getInstance().get_ShuffleCount(), 0);
}

// The count is of consecutive stuck scans: a board that had a move in
// between starts counting again.
TEST_F(HintStuck, MoveInBetweenRestartsTheCount) {
    hintBoard({"R G B", "G B R", "B R ."});
    step(HintManager::kStuckThreshold - 5);
    ASSERT_GT(hints().get_StuckCount(), 0);
    ASSERT_TRUE(builder->CreateItemAtCell(ItemType::SolidRed, cell(2, 0)));  // a red pair
    nextScan();
    EXPECT_EQ(hints().get_StuckCount(), 0);
}

}  // namespace
}  // namespace hinttest
