#pragma once
// The Director of this thread (each thread has its own, with its own
// scheduler, actions and caches, so two headless games can run side by
// side): the running scene and its transitions, the design
// resolution and its policy, the frame clock and the frame loop. Back ends
// (headless or SDL) call mainLoopStep once per frame; nothing in the game
// asks which back end is there.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class InputDispatcher;

enum class ResolutionPolicy {
    ShowAll,   // letterbox: keep aspect, bars around
    ExactFit,  // stretch to fit the frame
};

class Director {
public:
    static Director& getInstance();

    // --- scenes ---
    void runWithScene(const Ptr<Scene>& scene);
    // Replace the running scene; fadeSeconds > 0 fades through black.
    void replaceScene(const Ptr<Scene>& scene, float fadeSeconds = 0.f);
    Scene* getRunningScene() const;
    bool isInTransition() const;

    // --- view ---
    Size getDesignResolutionSize() const;  // 720 x 1280 unless set
    void setDesignResolutionSize(Size s, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const;
    Size getFrameSize() const;  // pixels of the drawing surface
    void setFrameSize(Size pixels);
    Size getWinSize() const;  // design-space size of the window
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixel (origin top-left) to design coordinates (origin bottom-left), and the
    // viewport in pixels (x, y from top-left) the design area is drawn into.
    Vec2 convertPixelToDesign(Vec2 pixel) const;
    Rect getViewportPixels() const;

    // --- frame loop ---
    // One frame: frame counter +1, per-frame and timed callbacks (registration
    // order), components, actions, transition bookkeeping.
    void mainLoopStep(float dt);
    void setAnimationInterval(float seconds);  // 1/60 by default
    float getAnimationInterval() const;
    uint64_t getTotalFrames() const;  // frames since start
    float getDeltaTime() const;       // delta of the current frame
    double getTime() const;           // game seconds since start (sum of deltas)
    void pause();                     // stops frames from advancing game time
    void resume();
    bool isPaused() const;
    void end();  // asks the back end to quit
    bool isEnded() const;

    // Walk the running scene (and transition overlay) into a draw list.
    void collectDrawList(DrawList& out) const;

    InputDispatcher& getInputDispatcher();

    // Tests and headless tools start from a clean state: no scene, clock 0,
    // default view, no scheduled callbacks or running actions anywhere.
    void reset();

    ~Director();

private:
    Director();
    void advanceTransition(float dt);
    void swapScenes();
    void finishTransition();
    void updateComponents(float dt);
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
