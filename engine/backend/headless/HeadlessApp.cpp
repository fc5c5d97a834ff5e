/*
 * Runs the Director without a window, in frames of a fixed length, and feeds it touches and keys
 * directly. Each step drains the main-thread queue, asks the optional onFrameStart hook and then
 * runs one main loop step.
 */
#include "engine/backend/headless/HeadlessApp.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

HeadlessApp::HeadlessApp(Size designSize) {
    Director& d = Director::getInstance();
    // The shared Director is reset first, since a reset after the settings below could undo them.
    d.reset();
    d.setDesignResolutionSize(designSize, ResolutionPolicy::ShowAll);
    d.setFrameSize(designSize);
    d.setAnimationInterval(delta_);
}

void HeadlessApp::step(int frames) {
    Director& d = Director::getInstance();
    for (int i = 0; i < frames && !d.isEnded(); ++i) {
        drainMainThreadQueue();
        if (onFrameStart && !onFrameStart()) break;
        // The hook itself may have ended the Director, so this is checked again before the frame
        // runs.
        if (d.isEnded()) break;
        d.mainLoopStep(delta_);
    }
}

void HeadlessApp::advance(float seconds) {
    // Count whole frames so the number of steps never depends on float drift.
    const int frames = static_cast<int>(std::ceil(seconds / delta_ - 1e-4f));
    step(frames);
}

void HeadlessApp::setDelta(float seconds) {
    if (seconds > 0 && std::isfinite(seconds)) {
        delta_ = seconds;
        Director::getInstance().setAnimationInterval(seconds);
    }
}

void HeadlessApp::touch(TouchPhase phase, Vec2 design, int id) {
    Director::getInstance().getInputDispatcher().dispatchTouch(phase, id, design);
}

void HeadlessApp::tap(Vec2 design, int id) {
    touch(TouchPhase::Began, design, id);
    touch(TouchPhase::Ended, design, id);
}

bool HeadlessApp::pressKey(KeyCode key) {
    InputDispatcher& input = Director::getInstance().getInputDispatcher();
    // The result comes from the press; the release is sent either way, so the key is not left
    // down.
    const bool handled = input.dispatchKey(key, true);
    input.dispatchKey(key, false);
    return handled;
}

}  // namespace engine
