// Power-up marks on cube groups, the combo glow, and when the scan runs.
#include "tests/turn/hint_fixture.h"

namespace hinttest {
namespace {

class HintMarks : public HintFixture {};

struct MarkCase {
    int reds;
    std::string before;  // what the red cubes show
    std::string after;   // after one red cube has gone
};

class HintMarkSizes : public HintFixture, public ::testing::WithParamInterface<MarkCase> {};

// Reds fill a 5 x 2 board from the top left (always one group); the rest is
// a green and yellow checkerboard of lone cubes. The last red is a leaf.
std::vector<std::string> RedBoard(int reds) {
    std::vector<std::string> rows(2);
    for (int i = 0; i < 10; ++i) {
        const int x = i % 5;
        const int row = i / 5;
        if (x > 0) rows[static_cast<size_t>(row)] += " ";
        rows[static_cast<size_t>(row)] += i < reds ? "R" : ((x + row) % 2 == 0 ? "G" : "Y");
    }
    return rows;
}

// A group shows the mark of the power-up it would make, by size, on every
// cube, and loses it at the next scan once it is too small for that mark.
TEST_P(HintMarkSizes, GroupShowsMarkOfItsSize) {
    const MarkCase& c = GetParam();
    hintBoard(RedBoard(c.reds));
    nextScan();
    for (int i = 0; i < 10; ++i) {
        const int x = i % 5;
        const int y = 1 - i / 5;
        if (i < c.reds) {
            EXPECT_EQ(shown(x, y), c.before) << "red " << i;
        } else {
            EXPECT_EQ(shown(x, y).size(), 1u) << "lone cube " << i << " shows " << shown(x, y);
        }
    }

    const int last = c.reds - 1;
    hit(last % 5, 1 - last / 5);
    nextScan();
    for (int i = 0; i < last; ++i) EXPECT_EQ(shown(i % 5, 1 - i / 5), c.after) << "red " << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HintMarkSizes,
                         ::testing::Values(MarkCase{4, "R", "R"}, MarkCase{5, "Rr", "R"}, MarkCase{6, "Rr", "Rr"},
                                           MarkCase{7, "Rb", "Rr"}, MarkCase{8, "Rb", "Rb"}, MarkCase{9, "Rd", "Rb"},
                                           MarkCase{10, "Rd", "Rd"}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) {
                             return "Reds" + std::to_string(info.param.reds);
                         });

// The mark is the cube's own colour: a yellow group must not show red marks.
TEST_F(HintMarks, MarkFollowsCubeColour) {
    hintBoard({"Y Y Y Y Y", "B B B B B"});
    nextScan();
    EXPECT_EQ(shownBoard(), (std::vector<std::string>{"Yr Yr Yr Yr Yr", "Br Br Br Br Br"}));
}

// A group with a cube still falling may not be the group that lands: it
// keeps the pictures it had until the cube has landed.
TEST_F(HintMarks, MovingGroupKeepsItsPictures) {
    hintBoard({"R R R . .", "R R R G Y"});
    nextScan();
    EXPECT_EQ(shown(0, 0), "Rr");

    ASSERT_TRUE(builder->CreateItemAtCell(ItemType::SolidRed, cell(3, 1)));
    ASSERT_TRUE(builder->CreateItemAtCell(ItemType::SolidRed, cell(4, 1)));
    item(4, 1)->falling = true;
    nextScan();
    EXPECT_EQ(shownBoard(), (std::vector<std::string>{"Rr Rr Rr R R", "Rr Rr Rr G Y"}));

    item(4, 1)->falling = false;
    nextScan();
    EXPECT_EQ(shownBoard(), (std::vector<std::string>{"Rb Rb Rb Rb Rb", "Rb Rb Rb G Y"}));
}

// A cube painted into another colour must show the new colour's picture.
TEST_F(HintMarks, PaintedCubeLeavesItsOldGroupsMark) {
    hintBoard({"R R R R R", "G Y G Y G"});
    nextScan();
    cube(4, 1)->Paint(MatchType::Blue);
    cube(2, 1)->Paint(MatchType::Blue);
    nextScan();
    EXPECT_EQ(shownBoard(), (std::vector<std::string>{"R R B R B", "G Y G Y G"}));
}

// Touching power-ups glow, a lone one does not; once a partner has fired,
// the one left behind stops glowing at the next scan.
TEST_F(HintMarks, TouchingPowerUpsGlowUntilAlone) {
    hintBoard({"G Y G *", "H G Y G", "V Y G Y"});
    nextScan();
    EXPECT_EQ(shownBoard(), (std::vector<std::string>{"G Y G -", "* G Y G", "* Y G Y"}));

    hit(0, 1);  // fires along the middle row; the vertical rocket below stays
    nextScan();
    ASSERT_TRUE(item(0, 0) && item(0, 0)->IsSpecialItem());
    EXPECT_FALSE(glows(0, 0));
}

// The scan sits out frames whose number is a multiple of 20.
TEST_F(HintMarks, ScanSitsOutEveryTwentiethFrame) {
    for (int frame : {0, 20, 40, 1000}) EXPECT_TRUE(SlowCheckTime::ShouldPass(frame)) << frame;
    for (int frame : {1, 19, 21, 39, 1001}) EXPECT_FALSE(SlowCheckTime::ShouldPass(frame)) << frame;

    hintBoard({"R R R R R", "G Y G Y G"});
    hints().set_HintsEnabled(false);
    toSkippedFrame();
    step(19);
    hints().set_HintsEnabled(true);
    step();  // a skipped frame
    ASSERT_TRUE(SlowCheckTime::ShouldPass(Ext_getCurrentFrame()));
    EXPECT_EQ(shown(0, 1), "R");
    step();
    EXPECT_EQ(shown(0, 1), "Rr");
}

// While hints are off (a booster is armed) no mark changes, in either
// direction.
TEST_F(HintMarks, NoMarkChangesWhileHintsAreOff) {
    hintBoard({"R R R R R", "G Y G Y G"});
    nextScan();
    hints().set_HintsEnabled(false);
    hit(4, 1);
    step(30);
    EXPECT_EQ(shown(0, 1), "Rr");
    hints().set_HintsEnabled(true);
    nextScan();
    EXPECT_EQ(shown(0, 1), "R");
}

// A win turns hints off and every cube back to its normal picture at once.
TEST_F(HintMarks, WinClearsMarksAndStopsHints) {
    hintBoard({"R R R R R", "G Y G Y G"});
    nextScan();
    ASSERT_EQ(shown(0, 1), "Rr");
    level->DecreaseGoal(level->get_Goals().front().Type, true);
    EXPECT_FALSE(hints().get_HintsEnabled());
    EXPECT_EQ(shown(0, 1), "R");
    step(30);
    EXPECT_EQ(shown(0, 1), "R");
}

// Out of moves, hints go off at the second scan in a row that sees it; the
// bought extra moves turn them on again.
TEST_F(HintMarks, OutOfMovesStopsHintsUntilContinue) {
    hintBoard({"R R R R .", "G Y G Y G"});
    nextScan();
    toSkippedFrame();
    level->movesUsed = level->moveCount;
    step();  // first observation
    EXPECT_TRUE(hints().get_HintsEnabled());
    EXPECT_EQ(hints().get_LastOutOfMovesFrame(), Ext_getCurrentFrame());
    step();
    EXPECT_FALSE(hints().get_HintsEnabled());

    level->ContinueLevel();
    EXPECT_TRUE(hints().get_HintsEnabled());
    ASSERT_TRUE(builder->CreateItemAtCell(ItemType::SolidRed, cell(4, 1)));
    nextScan();
    EXPECT_EQ(shown(0, 1), "Rr");
}

// The board is scanned once per frame at most, so a second call in the same
// frame cannot advance the stuck count twice.
TEST_F(HintMarks, SecondScanInOneFrameDoesNothing) {
    hintBoard({"R G B", "G B R"});
    nextScan();
    const int count = hints().get_StuckCount();
    ASSERT_GT(count, 0);
    hints().Update();
    hints().Update();
    EXPECT_EQ(hints().get_StuckCount(), count);
}

}  // namespace
}  // namespace hinttest
