#pragma once
// Checks a level record for what would break the build or the play of the
// level, and reports it with the key path of the offending value. Errors
// are what the builder cannot survive (a board outside 1..9, a short cell
// list, an editor id outside the table, no move, no known goal); warnings
// are values the game replaces or ignores, so a designer learns that the
// level does not do what the file says.
#include "game/level/LevelMetaData.h"
#include "game/level/LevelProblemList.h"

class LevelValidator {
public:
    static constexpr int MaxBoardSize = 9;

    static void Check(const LevelMetaData& level, LevelProblemList& problems);

    // Board rows: the file rows below the fill-layer marker of column 0, or
    // every file row when there is none. -1 when the cell list is too short.
    static int BoardRows(const LevelMetaData& level);
};
