#pragma once
// "plimbo [--headless] ...": runs the game's frames in a window or without
// one and optionally saves the last frame. Answers the exit code.
#include "app/CommandLine.h"

namespace app {

int runPlayCommand(const CommandLine& line);

}  // namespace app
