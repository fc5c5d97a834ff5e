#pragma once
// The desktop back end: one window, its frame loop and its input. The
// window shows the Director's frame at `scale` (the desktop view is a
// phone-sized frame drawn smaller), the design area letterboxed into it as
// the Director's policy says. Game time advances by the fixed interval
// each frame, whatever the wall clock does, so a window run plays exactly
// as a headless one; the clock only paces frames (vsync, else a timer).
// Audio is not here: it has its own back end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Renderer;

struct SdlAppOptions {
    std::string title = "Plimbo";
    Size frameSize{720, 1440};  // the phone-sized frame
    float scale = 0.5f;         // window pixels per frame pixel
    bool vsync = true;
    // False: the window's mouse, fingers and keys go nowhere (a replay
    // plays); closing the window still quits.
    bool passInput = true;
};

class SdlApp {
public:
    explicit SdlApp(SdlAppOptions options = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window and its renderer and gives the Director the frame
    // size. On failure answers false with the reason in `error`.
    bool open(std::string& error);

    // Runs frames until the window is closed, the Director ends or
    // `maxFrames` have run (0 = no limit). Answers the frames run.
    uint64_t run(uint64_t maxFrames = 0);

    // Writes the last frame drawn as a PNG.
    bool saveScreenshot(const std::string& path);

    // Minimising the window stops the frame loop; these run on the way
    // down and up again (the game pauses its music there).
    std::function<void()> onEnterBackground;
    std::function<void()> onEnterForeground;
    // Runs at the start of every frame, after the window's input and before
    // the frame: replays inject their inputs there. Answering false ends
    // run() before that frame.
    std::function<bool()> onFrameStart;

    Size getWindowPixels() const;

private:
    // Answers false when the app should quit.
    bool pumpEvents();
    void onWindowEvent(uint8_t event);
    void updateSizes();
    void drawFrame();
    void waitForNextFrame();

    SdlAppOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SdlInput input_;
    DrawList frame_;
    bool videoReady_ = false;
    bool minimized_ = false;
    bool quit_ = false;
    uint64_t nextFrameTicks_ = 0;
};

}  // namespace engine
