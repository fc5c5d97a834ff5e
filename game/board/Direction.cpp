/*
 * Converts between directions and column and row steps. The reverse lookup, the opposite and the
 * orthogonal test all go through DirectionAsStep, so its switch is the one table they depend on.
 */
#include "game/board/Direction.h"

DirectionStep DirectionAsStep(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::UpLeft: return {-1, 1};
        case Direction::Left: return {-1, 0};
        case Direction::DownLeft: return {-1, -1};
        case Direction::UpRight: return {1, 1};
        case Direction::Right: return {1, 0};
        case Direction::DownRight: return {1, -1};
        case Direction::None: break;
    }
    return {0, 0};
}

Direction StepAsDirection(int column, int row) {
    // Each difference of comparisons is a sign: (5, -3) becomes (1, -1), which is DownRight.
    const int dc = (column > 0) - (column < 0);
    const int dr = (row > 0) - (row < 0);
    for (Direction direction : AllDirections) {
        if (DirectionAsStep(direction) == DirectionStep{dc, dr}) return direction;
    }
    return Direction::None;
}

Direction OppositeDirection(Direction direction) {
    const DirectionStep step = DirectionAsStep(direction);
    return StepAsDirection(-step.column, -step.row);
}

bool IsOrthogonalDirection(Direction direction) {
    const DirectionStep step = DirectionAsStep(direction);
    // True when exactly one part is zero; None has two and a diagonal has no zero.
    return (step.column == 0) != (step.row == 0);
}
