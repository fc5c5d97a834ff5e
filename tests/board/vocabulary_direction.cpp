#include <gtest/gtest.h>

#include "game/board/Direction.h"

namespace {

struct DirectionCase {
    Direction direction;
    DirectionStep step;
    Direction opposite;
    bool orthogonal;
};

// Rows grow upwards: a sign slip here makes items fall the wrong way and
// neighbour checks look at the wrong cells.
const DirectionCase kDirections[] = {
    {Direction::None, {0, 0}, Direction::None, false},
    {Direction::Up, {0, 1}, Direction::Down, true},
    {Direction::Down, {0, -1}, Direction::Up, true},
    {Direction::UpLeft, {-1, 1}, Direction::DownRight, false},
    {Direction::Left, {-1, 0}, Direction::Right, true},
    {Direction::DownLeft, {-1, -1}, Direction::UpRight, false},
    {Direction::UpRight, {1, 1}, Direction::DownLeft, false},
    {Direction::Right, {1, 0}, Direction::Left, true},
    {Direction::DownRight, {1, -1}, Direction::UpLeft, false},
};

TEST(VocabularyDirection, StepsOppositesAndRoundTrip) {
    for (const DirectionCase& c : kDirections) {
        const int value = static_cast<int>(c.direction);
        EXPECT_EQ(DirectionAsStep(c.direction), c.step) << "direction " << value;
        EXPECT_EQ(OppositeDirection(c.direction), c.opposite) << "direction " << value;
        EXPECT_EQ(IsOrthogonalDirection(c.direction), c.orthogonal) << "direction " << value;
        EXPECT_EQ(StepAsDirection(c.step.column, c.step.row), c.direction) << "direction " << value;
    }
}

// Longer differences are judged by their signs only.
TEST(VocabularyDirection, StepAsDirectionUsesSigns) {
    EXPECT_EQ(StepAsDirection(0, 5), Direction::Up);
    EXPECT_EQ(StepAsDirection(-7, 0), Direction::Left);
    EXPECT_EQ(StepAsDirection(3, -2), Direction::DownRight);
    EXPECT_EQ(StepAsDirection(-1, 4), Direction::UpLeft);
}

// A value from a file outside the enumeration must not step anywhere.
TEST(VocabularyDirection, UnknownValueDoesNotMove) {
    EXPECT_EQ(DirectionAsStep(static_cast<Direction>(9)), (DirectionStep{0, 0}));
    EXPECT_EQ(OppositeDirection(static_cast<Direction>(-1)), Direction::None);
}

}  // namespace
