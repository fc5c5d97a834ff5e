// Walk order, neighbour lists, fall cells and directions on boards with holes.
#include "tests/board/BoardFixture.h"

namespace {

class GridShape : public BoardFixture {};

std::vector<std::pair<int, int>> Coordinates(const std::vector<Cell*>& cells) {
    std::vector<std::pair<int, int>> out;
    for (Cell* c : cells) out.emplace_back(c->X, c->Y);
    return out;
}

// Walks must go column by column from the left, bottom to top: first-found
// rules everywhere depend on it.
TEST_F(GridShape, WalksColumnsFromTheLeftBottomToTop) {
    // clang-format off
    board({"R  #",
           "B  G"});
    // clang-format on
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Coordinates(grid->WalkOnAll()), (P{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(Coordinates(grid->WalkOnExistings()), (P{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(grid->width, 2);
    EXPECT_EQ(grid->height, 2);
}

// A hole in the middle of a column: the cell above falls across it, and
// nobody lists the hole as a neighbour.
TEST_F(GridShape, FallCellSkipsAHoleAndNeighboursNeverListIt) {
    // clang-format off
    board({"R  R  R",
           "R  #  R",
           "R  R  R"});
    // clang-format on
    Cell* top = cell(1, 2);
    Cell* bottom = cell(1, 0);
    EXPECT_EQ(top->fallCell, bottom);
    EXPECT_EQ(top->cellBelow, nullptr);
    EXPECT_EQ(bottom->cellAbove, nullptr);
    EXPECT_EQ(bottom->fallCell, nullptr);  // lowest existing cell of its column
    EXPECT_EQ(cell(0, 1)->fallCell, cell(0, 0));
    for (Cell* c : grid->WalkOnExistings()) {
        for (bool diagonals : {false, true}) {
            for (Cell* n : c->GetCachedNeigbours(diagonals)) EXPECT_TRUE(n->exists) << c->ToString();
        }
    }
    EXPECT_TRUE(grid->CheckInvariants().empty());
}

// The neighbour order is fixed (left, up, right, down, with diagonals in
// between); the match finder's flood fill depends on it.
TEST_F(GridShape, NeighboursComeInTheFixedOrder) {
    // clang-format off
    board({"R  R  R",
           "R  R  R",
           "R  R  R"});
    // clang-format on
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Coordinates(cell(1, 1)->GetCachedNeigbours(false)), (P{{0, 1}, {1, 2}, {2, 1}, {1, 0}}));
    EXPECT_EQ(Coordinates(cell(1, 1)->GetCachedNeigbours(true)),
              (P{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(Coordinates(cell(0, 0)->GetCachedNeigbours(true)), (P{{0, 1}, {1, 1}, {1, 0}}));
}

// Steps off the board give none; a step onto a hole gives the hole itself.
TEST_F(GridShape, CellWithDirection) {
    // clang-format off
    board({"R  R  R",
           "R  #  R",
           "R  R  R"});
    // clang-format on
    struct Case {
        int x, y;
        Direction direction;
        int expectX, expectY;  // -1: none
    };
    const Case cases[] = {
        {0, 2, Direction::Up, -1, -1},    {0, 0, Direction::Down, -1, -1},      {0, 1, Direction::Left, -1, -1},
        {2, 1, Direction::Right, -1, -1}, {0, 1, Direction::Right, 1, 1},       {1, 2, Direction::Down, 1, 1},
        {0, 0, Direction::UpRight, 1, 1}, {2, 2, Direction::DownLeft, 1, 1},    {1, 0, Direction::UpLeft, 0, 1},
        {1, 0, Direction::None, -1, -1},  {2, 0, Direction::DownRight, -1, -1},
    };
    for (const Case& c : cases) {
        Cell* found = grid->GetCellWithDirection(cell(c.x, c.y), c.direction);
        if (c.expectX < 0) {
            EXPECT_EQ(found, nullptr) << c.x << "," << c.y << " dir " << static_cast<int>(c.direction);
        } else {
            EXPECT_EQ(found, cell(c.expectX, c.expectY))
                << c.x << "," << c.y << " dir " << static_cast<int>(c.direction);
        }
    }
    EXPECT_FALSE(grid->GetCellWithDirection(cell(0, 1), Direction::Right)->exists);
    EXPECT_EQ(grid->GetCellWithDirection(nullptr, Direction::Up), nullptr);
}

// GetDirectionTo answers the direction from the other cell towards this one;
// swapping the two is the classic mistake.
TEST_F(GridShape, DirectionToOtherCell) {
    // clang-format off
    board({". . . . .",
           ". . . . .",
           ". . . . .",
           ". . . . .",
           ". . . . .",
           ". . . . ."});
    // clang-format on
    Cell* me = cell(2, 3);
    struct Case {
        int x, y;
        Direction expected;
    };
    const Case cases[] = {
        {2, 4, Direction::Down},      {2, 0, Direction::Up},       {3, 3, Direction::Left},
        {0, 3, Direction::Right},     {4, 5, Direction::DownLeft}, {3, 1, Direction::UpLeft},
        {1, 4, Direction::DownRight}, {0, 0, Direction::UpRight},  {2, 3, Direction::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(me->GetDirectionTo(cell(c.x, c.y)), c.expected) << c.x << "," << c.y;
        // One step from an adjacent other cell in that direction reaches this one.
        if (std::abs(c.x - 2) <= 1 && std::abs(c.y - 3) <= 1 && c.expected != Direction::None) {
            EXPECT_EQ(grid->GetCellWithDirection(cell(c.x, c.y), c.expected), me);
        }
    }
    EXPECT_EQ(me->GetDirectionTo(nullptr), Direction::None);
}

TEST_F(GridShape, CellTextAndRestingPosition) {
    // clang-format off
    board({". .",
           ". ."});
    // clang-format on
    EXPECT_EQ(cell(1, 0)->ToString(), "[Cell: X=1, Y=0]");
    EXPECT_EQ(cell(1, 1)->GetFrozenPosition(), (engine::Vec2{100.f, 100.f}));
    EXPECT_EQ(Cell().ToString(), "[Cell: X=-1, Y=-1]");
}

// Columns of unequal length (a broken level) must not be read past their end.
TEST_F(GridShape, ShortColumnAnswersNone) {
    Grid::Columns columns(2);
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < (x == 0 ? 3 : 1); ++y) {
            auto c = std::make_unique<Cell>();
            c->X = x;
            c->Y = y;
            c->exists = true;
            columns[static_cast<size_t>(x)].push_back(std::move(c));
        }
    }
    Grid ragged(std::move(columns));
    EXPECT_EQ(ragged.height, 3);
    EXPECT_EQ(ragged.GetCell(1, 2), nullptr);
    EXPECT_EQ(ragged.GetCellWithDirection(ragged.GetCell(0, 2), Direction::Right), nullptr);
    EXPECT_EQ(ragged.GetCell(-1, 0), nullptr);
}

}  // namespace
