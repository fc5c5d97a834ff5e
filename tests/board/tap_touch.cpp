#include "tests/board/tap_fixture.h"

namespace {

class TapTouch : public TapFixture {};

// The touch point to cell mapping: squares of 100 around each centre,
// borders included, so a point on a shared border goes to the cell met
// first in walk order (lower column, then lower row); holes and empty
// cells are never answered.
TEST_F(TapTouch, PointToCell) {
    // clang-format off
    play({"R  #  B",
          "R  .  B",
          "Y  Y  G"});
    // clang-format on
    struct Case {
        engine::Vec2 point;
        int x, y;  // -1: no cell
    };
    const std::vector<Case> cases = {
        {{0.f, 0.f}, 0, 0},       {{49.f, 49.f}, 0, 0},     {{50.f, 0.f}, 0, 0},  // border between columns 0 and 1
        {{0.f, 50.f}, 0, 0},                                                      // border between rows 0 and 1
        {{50.f, 50.f}, 0, 0},                                                     // corner of four cells
        {{150.f, 0.f}, 1, 0},                                                     // border of columns 1 and 2
        {{100.f, 100.f}, -1, -1},                                                 // the empty cell
        {{100.f, 150.f}, -1, -1},  // border of the empty cell and the hole
        {{100.f, 200.f}, -1, -1},  // the hole
        {{150.f, 200.f}, 2, 2},    // border of the hole and a cube
        {{-51.f, 0.f}, -1, -1},    // off the board
        {{250.f, 250.f}, 2, 2},   {{251.f, 250.f}, -1, -1},
    };
    for (const Case& c : cases) {
        Cell* found = TapListener::FindCellAt(*grid, c.point);
        Cell* expected = c.x < 0 ? nullptr : cell(c.x, c.y);
        EXPECT_EQ(found, expected) << c.point.x << "," << c.point.y;
    }
}

// A touch in screen coordinates goes through the board node's scale and
// position, as the builder leaves them.
TEST_F(TapTouch, TouchThroughTheBoardNode) {
    level->AddGoal(Goal("redcubegoal", 5));
    // clang-format off
    play({"R  B",
          "B  R"});
    // clang-format on
    boardNode->setScale(0.77f);
    boardNode->setPosition({323.f, 601.5f});
    engine::Touch touch;
    touch.location = {323.f + 77.f, 601.5f + 77.f};
    EXPECT_EQ(TapListener::GetTouchedCell(touch), cell(1, 1));
    touch.location = {323.f + 38.5f, 601.5f};  // the shared border, scaled
    EXPECT_EQ(TapListener::GetTouchedCell(touch), cell(0, 0));
    touch.location = {323.f + 38.6f, 601.5f};
    EXPECT_EQ(TapListener::GetTouchedCell(touch), cell(1, 0));
}

// The tap block count goes up and down in pairs, never below 0, and a
// scope lowers what it raised however it ends.
TEST_F(TapTouch, BlockRequestsPair) {
    TapListener::IncreaseBlockRequest();
    TapListener::IncreaseBlockRequest();
    TapListener::DecreaseBlockRequest();
    EXPECT_EQ(TapListener::get_BlockRequests(), 1);
    TapListener::DecreaseBlockRequest();
#ifndef PLIMBO_CHECKS
    TapListener::DecreaseBlockRequest();  // unmatched: absorbed (check builds stop: counter_checks)
#endif
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
    {
        const TapListener::BlockScope scope;
        EXPECT_EQ(TapListener::get_BlockRequests(), 1);
    }
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
    TapListener::IncreaseBlockRequest();
    TapListener::ResetCount();
    EXPECT_EQ(TapListener::get_BlockRequests(), 0);
}

}  // namespace
