#pragma once
// What the commands that show a scene share, so a window run and a headless
// run of either start the Director alike and save screenshots alike: the
// design size, the headless frame (the frame a window of the same size and
// scale would have, so screenshots match) and the error line.
#include <functional>
#include <string>

#include "app/PlayOptions.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Geometry.h"

namespace app {

inline constexpr engine::Size kDesign{720, 1280};

// Prints "plimbo: <message>" and answers exit status 1.
int fail(const std::string& message);

// The design size (shown whole) and 60 frames a second.
void setUpDirector();

// Without a window: sets the frame, calls `start` (false: it has said why),
// runs the line's frames, saves the screenshot if asked and resets the
// Director. Answers the exit status.
int runHeadlessFrames(const PlayOptions& line, const std::function<bool()>& start);

// The window's size and scale from the line.
engine::SdlAppOptions windowOptions(const PlayOptions& line);
// Opens the window; false (having said why) when it cannot.
bool openWindow(engine::SdlApp& window);
// Saves the window's last frame if the line asks for it. Answers the exit status.
int saveWindowScreenshot(const PlayOptions& line, engine::SdlApp& window);

}  // namespace app
