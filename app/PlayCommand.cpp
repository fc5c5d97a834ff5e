#include "app/PlayCommand.h"

#include "app/CommandRun.h"
#include "app/DemoScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/Director.h"

namespace app {

namespace {

using namespace engine;

Ptr<Scene> firstScene(const CommandLine&) { return createDemoScene(); }

void startScene(const CommandLine& line) {
    setUpDirector();
    Director::getInstance().runWithScene(firstScene(line));
}

int runHeadless(const CommandLine& line) {
    return runHeadlessFrames(line, [&line] {
        startScene(line);
        return true;
    });
}

int runWindow(const CommandLine& line) {
    SdlApp window(windowOptions(line));
    if (!openWindow(window)) return 1;
    AudioEngine::getInstance().setBackend(SdlAudio::open());
    startScene(line);
    window.run(static_cast<uint64_t>(line.frames));
    const int status = saveWindowScreenshot(line, window);
    // Scenes leave (and run their exit hooks) while the window still exists.
    Director::getInstance().reset();
    AudioEngine::getInstance().reset();  // the mixer closes while SDL is still up
    return status;
}

}  // namespace

int runPlayCommand(const CommandLine& line) { return line.headless ? runHeadless(line) : runWindow(line); }

}  // namespace app
