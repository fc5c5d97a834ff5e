// The cell and its item name each other through every setter, and an item
// that left the board stays valid while something still holds it.
#include "tests/board/BoardFixture.h"

namespace {

class CellItemLink : public BoardFixture {
protected:
    engine::Ptr<SolidColorItem> NewCube(ItemType kind = ItemType::SolidRed) {
        engine::Ptr<Item> made = builder->CreateItemInternal(ItemDescription(kind));
        made->AfterPoolInit();
        made->OnItemCreated(level.get());
        return engine::ptr_cast<SolidColorItem>(made);
    }
    void ExpectPaired() {
        const std::vector<std::string> broken = grid->CheckInvariants();
        EXPECT_TRUE(broken.empty()) << broken.front();
    }
};

// Each way of moving an item must leave both links consistent: a one-sided
// update leaves a cell pointing at an item that thinks it is elsewhere.
TEST_F(CellItemLink, EverySetterKeepsThePair) {
    // clang-format off
    board({".  .",
           "R  B"});
    // clang-format on
    Cell* a = cell(0, 0);
    Cell* b = cell(1, 0);
    Cell* up = cell(0, 1);
    engine::Ptr<Item> red(a->get_CurrentItem());
    engine::Ptr<Item> blue(b->get_CurrentItem());

    red->set_CurrentCell(up);  // item setter moves it
    EXPECT_EQ(up->get_CurrentItem(), red.get());
    EXPECT_EQ(a->get_CurrentItem(), nullptr);
    ExpectPaired();

    a->set_CurrentItem(blue.get());  // cell setter takes an item from another cell
    EXPECT_EQ(blue->get_CurrentCell(), a);
    EXPECT_EQ(b->get_CurrentItem(), nullptr);
    ExpectPaired();

    a->set_CurrentItem(red.get());  // replacing: the old item loses its cell
    EXPECT_EQ(red->get_CurrentCell(), a);
    EXPECT_EQ(blue->get_CurrentCell(), nullptr);
    EXPECT_EQ(up->get_CurrentItem(), nullptr);
    ExpectPaired();

    red->set_CurrentCell(nullptr);
    EXPECT_EQ(a->get_CurrentItem(), nullptr);
    a->set_CurrentItem(nullptr);  // emptying an empty cell changes nothing
    ExpectPaired();
}

// Setting the item a cell already holds must not unlink it on the way.
TEST_F(CellItemLink, SettingTheSameItemAgainIsNoChange) {
    board({"R"});
    Item* red = item(0, 0);
    cell(0, 0)->set_CurrentItem(red);
    red->set_CurrentCell(cell(0, 0));
    EXPECT_EQ(red->get_CurrentCell(), cell(0, 0));
    EXPECT_EQ(cell(0, 0)->get_CurrentItem(), red);
}

// The cell's hold is the last reference of a board item; taking the item
// out must not free it while the caller still works with it.
TEST_F(CellItemLink, ItemLeavingItsCellStaysValidWhileHeld) {
    board({"R"});
    engine::Ptr<Item> held(item(0, 0));
    EXPECT_EQ(held->refCount(), 2);
    cell(0, 0)->set_CurrentItem(nullptr);
    EXPECT_EQ(held->refCount(), 1);
    EXPECT_EQ(held->get_CurrentCell(), nullptr);
    EXPECT_EQ(held->GetItemType(), ItemType::SolidRed);
}

// A removed item no longer counts as the cell's item, though the cell still
// points at it until it is replaced.
TEST_F(CellItemLink, RemovedItemIsNotHasItem) {
    board({"R"});
    Item* red = item(0, 0);
    EXPECT_TRUE(cell(0, 0)->get_HasItem());
    red->RemoveSelf();
    EXPECT_TRUE(red->get_Removed());
    EXPECT_FALSE(cell(0, 0)->get_HasItem());
    EXPECT_EQ(cell(0, 0)->get_CurrentItem(), red);
    EXPECT_TRUE(cell(0, 0)->CanItemFallFromThisCell());
}

// A grid torn down while an animation still holds an item must not leave
// the item pointing at a freed cell.
TEST_F(CellItemLink, ItemOutlivingTheGridForgetsItsCell) {
    board({"R"});
    engine::Ptr<Item> held(item(0, 0));
    grid.reset();
    level->set_Grid(nullptr);
    EXPECT_EQ(held->get_CurrentCell(), nullptr);
}

// The invariant checker names the broken invariant, so a failing test or a
// checked build says what went wrong.
TEST_F(CellItemLink, CheckerNamesBrokenInvariants) {
    // clang-format off
    board({"R  .",
           "#  ."});
    // clang-format on
    ExpectPaired();
    Cell* hole = cell(0, 0);
    engine::Ptr<Item> cube = NewCube();
    hole->set_CurrentItem(cube.get());
    std::vector<std::string> broken = grid->CheckInvariants();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], "NoItemInMissingCell at [Cell: X=0, Y=0]");
    hole->set_CurrentItem(nullptr);

    cell(1, 0)->itemReserved = true;  // a reservation without a kind or a rejection
    broken = grid->CheckInvariants();
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0], "ReservationHasKind at [Cell: X=1, Y=0]");
    EXPECT_EQ(broken[1], "ReservationRejectsFalls at [Cell: X=1, Y=0]");
}

// A cube's setup and painting keep kind, colour and picture in step.
TEST_F(CellItemLink, CubeKindColourAndPictureFollowEachOther) {
    board({"R"});
    SolidColorItem* c = cube(0, 0);
    EXPECT_EQ(c->GetMatchType(), MatchType::Red);
    EXPECT_EQ(c->sprite->getPictureName(), "image/play/solidcolor2.png");
    EXPECT_NE(c->get_FallListener(), nullptr);
    c->Paint(MatchType::Orange);
    EXPECT_EQ(c->GetItemType(), ItemType::SolidOrange);
    EXPECT_EQ(c->GetMatchType(), MatchType::Orange);
    EXPECT_EQ(c->sprite->getPictureName(), "image/play/solidcolor6.png");
    c->Paint(MatchType::None);  // not a colour: ignored
    EXPECT_EQ(c->GetItemType(), ItemType::SolidOrange);
    c->SetupItem(ItemType::Crate);  // not a cube: stays without colour
    EXPECT_EQ(c->GetMatchType(), MatchType::None);
}

// Creation counts the item on the board for its level.
TEST_F(CellItemLink, CreationCountsOnTheBoard) {
    board({"R  R  B"});
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::SolidRed), 2);
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::SolidBlue), 1);
    EXPECT_TRUE(item(0, 0)->get_Alive());
    EXPECT_EQ(item(0, 0)->get_Level(), level.get());
    item(0, 0)->OnBeforeNewLevel();
    EXPECT_EQ(item(0, 0)->get_Level(), nullptr);
}

}  // namespace
