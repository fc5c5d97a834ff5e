#pragma once
// How many cells each half of a rocket flies from (column, row): past the
// board's edge whatever its size, so every half leaves the screen. Rockets,
// the double rocket and the rocket-and-bomb carriers all fly these lengths.
#include <algorithm>

struct RocketFlight {
    static constexpr int Left(int column) { return column + 3; }
    static constexpr int Right(int column) { return 12 - column; }
    static constexpr int Down(int row) { return row + 5; }
    static constexpr int Up(int row) { return 14 - row; }
    static constexpr int Longest(int column, int row) {
        return std::max({Left(column), Right(column), Down(row), Up(row)});
    }
};
