#pragma once
// The board's invariants at rest, each named when broken: the counters that
// hold the board still back at their rest values, cells and items naming
// each other, no item in a cell that does not exist, no removed item left
// in a cell. Debug builds run it on every quiet frame; tests run it after
// every settled tap.
#include <string>
#include <vector>

class Level;

class BoardRestCheck {
public:
    // Empty when everything holds.
    static std::vector<std::string> Broken(const Level& level);
    // The tap block count the level's state allows at rest: 0 while moves
    // are left, 1 after the last move, at least 1 after a win.
    static bool TapBlocksAtRest(const Level& level, int blocks);
};
