#pragma once
// Plays one level in the window with the mouse (or headless with
// --headless --frames N, for screenshots). Every window game is recorded as
// a replay in the data folder. Exit 0; 1 when the level cannot be played or
// the window cannot open.
#include "app/PlayOptions.h"

namespace app {

int runLevel(const PlayOptions& options, const LevelSource& level);

}  // namespace app
