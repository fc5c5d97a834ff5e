#pragma once
// "plimbo --demo": runs the engine showcase's frames in a window or without
// one and optionally saves the last frame. Answers the exit status.
#include "app/PlayOptions.h"

namespace app {

int runDemo(const PlayOptions& options);

}  // namespace app
