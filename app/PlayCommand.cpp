#include "app/PlayCommand.h"

#include <cmath>
#include <iostream>

#include "app/DemoScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Director.h"
#include "engine/render/OffscreenRenderer.h"

namespace app {

namespace {

using namespace engine;

constexpr Size kDesign{720, 1280};

Ptr<Scene> firstScene(const CommandLine& line) {
    if (line.demo) return createDemoScene();
    // Until the game's own start-up is wired in, the showcase is the default too.
    return createDemoScene();
}

void startScene(const CommandLine& line) {
    Director& d = Director::getInstance();
    d.setDesignResolutionSize(kDesign, ResolutionPolicy::ShowAll);
    d.setAnimationInterval(1.f / 60.f);
    d.runWithScene(firstScene(line));
}

int fail(const std::string& message) {
    std::cerr << "plimbo: " << message << "\n";
    return 1;
}

int runHeadless(const CommandLine& line) {
    HeadlessApp headless(kDesign);
    // The same frame a window of this scale would have, so screenshots match.
    const int w = std::max(1, static_cast<int>(std::lround(line.frameSize.width * line.scale)));
    const int h = std::max(1, static_cast<int>(std::lround(line.frameSize.height * line.scale)));
    Director::getInstance().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
    startScene(line);
    headless.step(line.frames);
    int status = 0;
    if (!line.screenshot.empty()) {
        OffscreenRenderer image(w, h);
        image.renderDirector(Director::getInstance());
        if (!image.isValid() || !image.savePng(line.screenshot)) status = fail("cannot write the screenshot " + line.screenshot);
    }
    Director::getInstance().reset();
    return status;
}

int runWindow(const CommandLine& line) {
    SdlAppOptions options;
    options.frameSize = line.frameSize;
    options.scale = line.scale;
    SdlApp window(options);
    std::string error;
    if (!window.open(error)) return fail(error + " (use --headless to run without a window)");
    AudioEngine::getInstance().setBackend(SdlAudio::open());
    startScene(line);
    window.run(static_cast<uint64_t>(line.frames));
    int status = 0;
    if (!line.screenshot.empty() && !window.saveScreenshot(line.screenshot))
        status = fail("cannot write the screenshot " + line.screenshot);
    // Scenes leave (and run their exit hooks) while the window still exists.
    Director::getInstance().reset();
    AudioEngine::getInstance().reset();  // the mixer closes while SDL is still up
    return status;
}

}  // namespace

int runPlayCommand(const CommandLine& line) { return line.headless ? runHeadless(line) : runWindow(line); }

}  // namespace app
