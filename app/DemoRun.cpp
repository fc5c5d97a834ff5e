#include "app/DemoRun.h"

#include "app/CommandRun.h"
#include "app/DemoScene.h"
#include "app/WindowSound.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Director.h"
#include "game/services/SoundManager.h"

namespace app {

namespace {

using namespace engine;

void startScene() {
    setUpDirector();
    Director::getInstance().runWithScene(createDemoScene());
}

int runHeadless(const PlayOptions& line) {
    return runHeadlessFrames(line, [] {
        startScene();
        return true;
    });
}

int runWindow(const PlayOptions& line) {
    SdlApp window(windowOptions(line));
    if (!openWindow(window)) return 1;
    const WindowSound sound;
    // The music rests while the game is away.
    window.onEnterBackground = [] { SoundManager::pauseBgMusic(); };
    window.onEnterForeground = [] { SoundManager::resumeBgMusic(); };
    startScene();
    window.run(static_cast<uint64_t>(line.frames));
    const int status = saveWindowScreenshot(line, window);
    // Scenes leave (and run their exit hooks) while the window still exists.
    Director::getInstance().reset();
    return status;
}

}  // namespace

int runDemo(const PlayOptions& options) { return options.headless ? runHeadless(options) : runWindow(options); }

}  // namespace app
