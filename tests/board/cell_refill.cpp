// What a refill cell produces next.
#include "tests/board/BoardFixture.h"

namespace {

class CellRefill : public BoardFixture {};

// Predefined fills of the cell's column come first, lowest first; interval
// groups alone never refill; an unknown group gives nothing.
TEST_F(CellRefill, PredefinedFillsFirstThenGroups) {
    board({".  ."});
    Cell* c = cell(1, 0);
    std::map<int, std::deque<ItemDescription>> fills;
    fills[1] = {ItemDescription(ItemType::SolidGreen), ItemDescription(ItemType::SolidPurple)};
    level->SetPredefinedFills(fills);

    c->AddIntervalGroupId(3);
    EXPECT_FALSE(c->CreateRefillItem());  // no fill group: never refills

    c->AddFillGroupId(7, 50);  // a group the level does not have
    engine::Ptr<Item> first = c->CreateRefillItem();
    engine::Ptr<Item> second = c->CreateRefillItem();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetItemType(), ItemType::SolidGreen);
    EXPECT_EQ(second->GetItemType(), ItemType::SolidPurple);
    EXPECT_EQ(first->get_CurrentCell(), nullptr);  // the fall manager places it
    EXPECT_EQ(level->GetItemCountOnGrid(ItemType::SolidGreen), 1);
    EXPECT_FALSE(c->CreateRefillItem());  // queue used up, group unknown
    EXPECT_FALSE(cell(0, 0)->CreateRefillItem());
}

}  // namespace
