// A counter that holds the board still, lowered without its raise: check
// builds stop the game naming the counter (a clamp would hide the
// imbalance until the board refuses every tap); the scope types lower what
// they raised even on an early way out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/board/FallManager.h"
#include "game/board/TapListener.h"
#include "game/level/Level.h"
#include "game/powerups/SpecialItem.h"
#include "game/turn/HintManager.h"
#include "tests/powerups/PowerUpFixture.h"

namespace {

using powerups::PowerUpFixture;

// Two groups of tests cover the counters from both sides. The first raises two of them through
// scope objects and reads them inside and after the scope. The second, built only with
// PLIMBO_CHECKS, lowers one counter per case from zero and expects the process to die with a
// message naming it.
class CounterScopes : public PowerUpFixture {};

// An early return inside the scopes still lowers both counters.
TEST_F(CounterScopes, ScopesLowerOnEveryWayOut) {
    const auto placeOrGiveUp = [](bool giveUp) {
        // The scopes need names: an unnamed temporary would be destroyed at the end of its own
        // statement, and the counter would be back down before the return below reads it.
        const TapListener::BlockScope noTaps;
        const FallManager::FallBlockScope noFalls;
        if (giveUp) return false;
        // The result is worked out before the scopes are destroyed, so each counter reads 1 here.
        // This also needs both to be 0 on entry.
        return FallManager::getInstance().get_WaitingFallBlockers() == 1 && TapListener::get_BlockRequests() == 1;
    };
    EXPECT_TRUE(placeOrGiveUp(false));
    EXPECT_FALSE(placeOrGiveUp(true));
    // Read after both calls, so a lowering missed on either way out would leave a count above 0.
    EXPECT_EQ(FallManager::getInstance().get_WaitingFallBlockers(), 0);
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
}

#ifdef PLIMBO_CHECKS
// Declared ahead because the case holds a function taking the fixture, while the fixture's base
// needs the case type.
class CounterBelowZero;

struct BelowZeroCase {
    const char* name;
    // Goes into a regular expression, so literal brackets are escaped and a varying number is
    // written as [0-9]+.
    const char* counter;  // as the stop message names it
    // Takes the fixture as an argument because the cases are created before any fixture, level or
    // board exists.
    std::function<void(CounterBelowZero&)> lower;
};

class CounterBelowZero : public PowerUpFixture, public ::testing::WithParamInterface<BelowZeroCase> {
public:
    void lowerFromZero() { GetParam().lower(*this); }
    // Public, as is corner(), because the lambdas in the case list are not members of the fixture.
    Level& theLevel() { return *level; }
    Cell* corner() { return cell(0, 0); }
};

TEST_P(CounterBelowZero, StopsNamingTheCounter) {
    // This style runs the test again from its start in a fresh child process, so the board below
    // is built there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    board({"R  B"});
    // The lowering happens only in the child, leaving this process's counters as they were.
    EXPECT_DEATH(lowerFromZero(), std::string("broken invariant: ") + GetParam().counter + " lowered below 0");
}

// The last argument names each test after its case, as in
// Counters/CounterBelowZero.StopsNamingTheCounter/TapBlocks, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Counters, CounterBelowZero,
    ::testing::Values(BelowZeroCase{"TapBlocks", "TapListener block requests",
                                    [](CounterBelowZero&) { TapListener::DecreaseBlockRequest(); }},
                      BelowZeroCase{"FallingCount", "FallManager falling count",
                                    [](CounterBelowZero&) { FallManager::getInstance().RemoveOneFall(); }},
                      BelowZeroCase{"MechanicAnimations", "FallManager mechanic animations",
                                    [](CounterBelowZero&) { FallManager::getInstance().DecreaseMechanicAnimation(); }},
                      BelowZeroCase{"StatAnimations", "FallManager stat animations",
                                    [](CounterBelowZero&) { FallManager::getInstance().DecreaseStatAnimation(); }},
                      BelowZeroCase{"WaitingFallBlockers", "FallManager waiting-fall blockers",
                                    [](CounterBelowZero&) { FallManager::getInstance().DecreaseWaitingFallBlocker(); }},
                      BelowZeroCase{"CellFallRejections", "Cell fall rejections at \\[Cell: X=0, Y=0\\]",
                                    [](CounterBelowZero& f) { f.corner()->AcceptsFallInside(); }},
                      BelowZeroCase{"BlockWin", "Level block win",
                                    [](CounterBelowZero& f) { f.theLevel().DecreaseBlockWin(); }},
                      BelowZeroCase{"FlyingToGoal", "Level flying to goal of kind [0-9]+",
                                    [](CounterBelowZero& f) { f.theLevel().DecreaseFlyingToGoal(ItemType::SolidRed); }},
                      BelowZeroCase{"NoShuffle", "HintManager no-shuffle count",
                                    [](CounterBelowZero&) { HintManager::getInstance().DecreaseNoShuffleCount(); }}),
    [](const ::testing::TestParamInfo<BelowZeroCase>& info) { return std::string(info.param.name); });
#endif

}  // namespace
