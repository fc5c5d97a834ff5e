#pragma once
// The eight board directions. Columns grow to the right and rows grow
// upwards (row 0 is the bottom), so Up is a row step of +1.
#include <array>
#include <cstdint>

enum class Direction : int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    UpLeft = 3,
    Left = 4,
    DownLeft = 5,
    UpRight = 6,
    Right = 7,
    DownRight = 8,
};

struct DirectionStep {
    int column = 0;
    int row = 0;
    bool operator==(const DirectionStep&) const = default;
};

// The eight real directions in value order.
inline constexpr std::array<Direction, 8> AllDirections = {
    Direction::Up,       Direction::Down,    Direction::UpLeft, Direction::Left,
    Direction::DownLeft, Direction::UpRight, Direction::Right,  Direction::DownRight,
};

// The four orthogonal directions in value order.
inline constexpr std::array<Direction, 4> OrthogonalDirections = {
    Direction::Up,
    Direction::Down,
    Direction::Left,
    Direction::Right,
};

// Column and row step; (0, 0) for None and for values outside the enumeration.
DirectionStep DirectionAsStep(Direction direction);

// The direction whose step has the signs of (column, row); None for (0, 0).
Direction StepAsDirection(int column, int row);

// The reverse direction; None stays None.
Direction OppositeDirection(Direction direction);

bool IsOrthogonalDirection(Direction direction);
