#pragma once
// "plimbo --level N|FILE [--seed S]": plays one level in the window with
// the mouse (or headless with --headless --frames N, for screenshots).
// Every window game is recorded as a replay in the data folder. Exit 0; 1
// when the level cannot be played or the window cannot open.
#include "app/CommandLine.h"

namespace app {

int runLevelCommand(const CommandLine& line);

}  // namespace app
