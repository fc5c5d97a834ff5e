#pragma once
// Plays one level in the window with the mouse (or headless with
// --headless --frames N, for screenshots). Every window game is recorded,
// as it goes, as a replay in the data folder; runReplay plays one back in
// the window. Exit 0; 1 when the level or replay cannot be played or the
// window cannot open.
#include "app/PlayOptions.h"

namespace app {

int runLevel(const PlayOptions& options, const LevelSource& level);
int runReplay(const PlayOptions& options);

}  // namespace app
