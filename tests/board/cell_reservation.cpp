// Fall rejections, reservations of a cell for a thrown item, fill weights.
#include "tests/board/BoardFixture.h"

namespace {

class CellReservation : public BoardFixture {};

// A second reservation while one is pending must not raise the rejection
// count again, or the cell would reject falls forever after landing.
TEST_F(CellReservation, SecondReservationIsIgnored) {
    board({"R"});
    Cell* c = cell(0, 0);
    c->ReserveForItem(ItemType::SolidBlue);
    c->ReserveForItem(ItemType::SolidGreen);
    EXPECT_EQ(c->get_FallRejections(), 1);
    EXPECT_EQ(c->reservedItemType, ItemType::SolidBlue);
    EXPECT_FALSE(c->CanItemsFallInside());
    EXPECT_TRUE(grid->CheckInvariants().empty());
}

// Landing replaces the cell's item with one of the reserved kind, lowers a
// goal of the replaced kind and lifts the rejection exactly once.
TEST_F(CellReservation, ApplyReplacesTheItemAndLiftsTheRejection) {
    board({"R  B"});
    level->AddGoal(Goal("redcubegoal", 5));
    Cell* c = cell(0, 0);
    engine::Ptr<Item> old(c->get_CurrentItem());
    c->ReserveForItem(ItemType::SolidGreen);
    c->ApplyReservedItem();
    EXPECT_TRUE(old->get_Removed());
    EXPECT_EQ(level->get_Goals()[0].Count, 4);
    ASSERT_TRUE(c->get_HasItem());
    EXPECT_EQ(c->get_CurrentItem()->GetItemType(), ItemType::SolidGreen);
    EXPECT_EQ(c->get_CurrentItem()->get_CurrentCell(), c);
    EXPECT_EQ(c->get_FallRejections(), 0);
    EXPECT_FALSE(c->itemReserved);
    EXPECT_EQ(c->reservedItemType, ItemType::None);
    EXPECT_TRUE(grid->CheckInvariants().empty());

    c->ApplyReservedItem();  // nothing pending: nothing happens
    EXPECT_EQ(c->get_FallRejections(), 0);
    EXPECT_EQ(c->get_CurrentItem()->GetItemType(), ItemType::SolidGreen);
}

// The landed item pops in: 0.85, 1.1, 0.95, 1.05, 1.0 at 0.1 s a step.
TEST_F(CellReservation, LandedItemPopsIn) {
    board({"."});
    Cell* c = cell(0, 0);
    c->ReserveForItem(ItemType::SolidYellow);
    c->ApplyReservedItem();
    engine::Node* node = c->get_CurrentItem()->GetDisplayNode();
    const float expected[] = {0.85f, 1.1f, 0.95f, 1.05f, 1.0f};
    for (float scale : expected) {
        step(6);
        EXPECT_NEAR(node->getScale(), scale, 1e-3f);
    }
}

// A kind the factory cannot build still ends the reservation, so the cell
// accepts falls again.
TEST_F(CellReservation, UnbuildableKindStillLiftsTheRejection) {
    board({"."});
    Cell* c = cell(0, 0);
    c->ReserveForItem(ItemType::Bird);
    c->ApplyReservedItem();
    EXPECT_EQ(c->get_FallRejections(), 0);
    EXPECT_FALSE(c->get_HasItem());
}

// Rejections pair up; an unmatched accept must not drive the count below 0.
TEST_F(CellReservation, RejectionsNeverGoBelowZero) {
    board({"."});
    Cell* c = cell(0, 0);
    c->RejectsFallInside();
    c->RejectsFallInside();
    c->AcceptsFallInside();
    EXPECT_FALSE(c->CanItemsFallInside());
    c->AcceptsFallInside();
#ifndef PLIMBO_CHECKS
    c->AcceptsFallInside();  // unmatched: check builds stop here (counter_checks)
#endif
    EXPECT_EQ(c->get_FallRejections(), 0);
    EXPECT_TRUE(c->CanItemsFallInside());
}

// Ratios are clamped to 0..100 before they are added to the running total.
TEST_F(CellReservation, FillWeightsAreClampedRunningTotals) {
    Cell c;
    c.AddFillGroupId(2, 30);
    c.AddFillGroupId(3, 250);
    c.AddFillGroupId(4, -5);
    EXPECT_EQ(c.fillGroupIds, (std::vector<GroupId>{2, 3, 4}));
    EXPECT_EQ(c.fillWeights, (std::vector<int32_t>{30, 130, 130}));
    c.AddIntervalGroupId(5);
    EXPECT_EQ(c.intervalGroupIds, (std::vector<GroupId>{5}));
}

}  // namespace
