/*
 * Holds the steps that window and headless scene runs share, from setting up the Director to
 * saving the screenshot. Failures go through fail, which prints the message and gives status 1, so
 * callers can return its result directly. The Director is one shared object, which makes the order
 * matter: frame size, scene, frames, picture, reset.
 */
#include "app/CommandRun.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/render/OffscreenRenderer.h"

namespace app {

using namespace engine;

int fail(const std::string& message) {
    std::cerr << "plimbo: " << message << "\n";
    return 1;
}

void setUpDirector() {
    Director& d = Director::getInstance();
    d.setDesignResolutionSize(kDesign, ResolutionPolicy::ShowAll);
    d.setAnimationInterval(1.f / 60.f);
}

int runHeadlessFrames(const PlayOptions& line, const std::function<bool()>& start) {
    HeadlessApp headless(kDesign);
    // Rounds to whole pixels but keeps at least one: 720 at scale 0.0001 is 0.072, which rounds to
    // 0 and is raised to 1.
    const int w = std::max(1, static_cast<int>(std::lround(line.frameSize.width * line.scale)));
    const int h = std::max(1, static_cast<int>(std::lround(line.frameSize.height * line.scale)));
    Director::getInstance().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
    if (!start()) return 1;
    headless.step(line.frames);
    int status = 0;
    if (!line.screenshot.empty()) {
        OffscreenRenderer image(w, h);
        image.renderDirector(Director::getInstance());
        if (!image.isValid() || !image.savePng(line.screenshot))
            status = fail("cannot write the screenshot " + line.screenshot);
    }
    // Comes after the screenshot, which is drawn from the Director's scene.
    Director::getInstance().reset();
    return status;
}

SdlAppOptions windowOptions(const PlayOptions& line) {
    SdlAppOptions options;
    options.frameSize = line.frameSize;
    options.scale = line.scale;
    return options;
}

bool openWindow(SdlApp& window) {
    std::string error;
    if (window.open(error)) return true;
    fail(error + " (use --headless to run without a window)");
    return false;
}

int saveWindowScreenshot(const PlayOptions& line, SdlApp& window) {
    // With no file name the test stops before saveScreenshot, and the status is 0.
    if (line.screenshot.empty() || window.saveScreenshot(line.screenshot)) return 0;
    return fail("cannot write the screenshot " + line.screenshot);
}

}  // namespace app
