#pragma once
// The back end without a window: steps the Director with a fixed delta
// (1/60 s unless set) and feeds touches and keys through the same
// InputDispatcher a window would, so tests, replays and bots play exactly
// as a player does. Nothing here reads a clock: runs are deterministic.
#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/KeyListener.h"
#include "engine/core/TouchListener.h"

namespace engine {

class HeadlessApp {
public:
    // Resets the Director and sets the design size (frame size = design size).
    explicit HeadlessApp(Size designSize = {720, 1280});

    // Runs `frames` frames of the fixed delta; stops early once the Director has ended.
    void step(int frames = 1);
    // Steps until at least `seconds` of game time have passed.
    void advance(float seconds);
    void setDelta(float seconds);
    float getDelta() const { return delta_; }

    // Touches in design coordinates; `id` tells fingers apart.
    void touch(TouchPhase phase, Vec2 design, int id = 0);
    void touchBegan(Vec2 design, int id = 0) { touch(TouchPhase::Began, design, id); }
    void touchMoved(Vec2 design, int id = 0) { touch(TouchPhase::Moved, design, id); }
    void touchEnded(Vec2 design, int id = 0) { touch(TouchPhase::Ended, design, id); }
    // A finger down and up at the same point, without a frame between.
    void tap(Vec2 design, int id = 0);
    // Key down and up; answers whether a listener handled the press.
    bool pressKey(KeyCode key);

    // Runs at the start of every frame, after the main thread queue and
    // before the frame, where a window delivers its input: replays inject
    // there. Answering false stops step() before that frame.
    std::function<bool()> onFrameStart;

private:
    float delta_ = 1.f / 60.f;
};

}  // namespace engine
