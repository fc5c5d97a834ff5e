#pragma once
// Counters that hold the board still (tap blocks, fall blockers, mechanic
// animations, a cell's fall rejections, ...) are raised and lowered in
// pairs. A lower without its raise is a broken promise: check builds stop
// the game naming the counter; other builds log it once per counter and
// keep the counter at 0, so a player's game goes on.
#include <cstdint>
#include <string_view>

// Lowers `counter` by one; below zero it reports `name` instead.
void LowerCounter(int32_t& counter, std::string_view name);
// What LowerCounter does for a counter that is already at 0.
void ReportLoweredBelowZero(std::string_view name);
