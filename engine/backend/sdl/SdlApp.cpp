/*
 * Opens an SDL window and drives the Director through it frame by frame. open() has to succeed
 * before run() or saveScreenshot() do any work. Each pass of run() drains the main thread queue,
 * delivers window events, steps the Director by its fixed interval, collects and presents the
 * picture, then sleeps off what is left of the interval. The draw list frame_ outlives its pass,
 * so a screenshot can render it again.
 */
#include "engine/backend/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ViewMapping.h"

namespace engine {

namespace {

constexpr int kMaxWindowSide = 16384;
constexpr uint32_t kMinimizedWaitMs = 100;

}  // namespace

SdlApp::SdlApp(SdlAppOptions options) : options_(std::move(options)) {}

// Takes down in reverse what open() built. Each handle is checked, so an open() that failed
// halfway is cleaned up here too.
SdlApp::~SdlApp() {
    renderer_.reset();  // its textures belong to sdlRenderer_
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlApp::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    videoReady_ = true;
    // SDL reads this hint when a texture is created, so it has to be set before any image is
    // loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A 720 x 1440 frame at scale 0.5 opens as 360 x 720. The clamp keeps a tiny scale from
    // rounding a side down to 0.
    const auto side = [&](float frame) {
        return std::clamp(static_cast<int>(std::lround(frame * options_.scale)), 1, kMaxWindowSide);
    };
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               side(options_.frameSize.width), side(options_.frameSize.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    const uint32_t flags =
        SDL_RENDERER_ACCELERATED | (options_.vsync ? static_cast<uint32_t>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!sdlRenderer_) {
        logLine(std::string("SdlApp: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && info.name)
        logLine(std::string("SdlApp: drawing with ") + info.name +
                ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", timer-paced"));
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    // Needs sdlRenderer_ in place: without it getWindowPixels() answers 0 x 0, which the Director
    // ignores.
    updateSizes();
    return true;
}

Size SdlApp::getWindowPixels() const {
    int w = 0, h = 0;
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// On a screen with two pixels per point, a 360 x 720 window has a 720 x 1440 drawable. The
// Director works in the pixels; the input needs both sizes to convert mouse positions.
void SdlApp::updateSizes() {
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    const Size drawable = getWindowPixels();
    Director::getInstance().setFrameSize(drawable);
    input_.setSizes({static_cast<float>(pw), static_cast<float>(ph)}, drawable);
}

void SdlApp::onWindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: updateSizes(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // A repeated event must not call the callback twice: background and foreground calls
            // strictly alternate.
            if (minimized_) break;
            minimized_ = true;
            if (onEnterBackground) onEnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!minimized_) break;
            minimized_ = false;
            nextFrameTicks_ = 0;  // no catching up on the frames spent minimised
            if (onEnterForeground) onEnterForeground();
            break;
        default: break;
    }
}

bool SdlApp::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            quit_ = true;
        else if (e.type == SDL_WINDOWEVENT)
            onWindowEvent(e.window.event);
        else if (options_.passInput)
            input_.handle(e);
    }
    return !quit_;
}

void SdlApp::drawFrame() {
    Director& director = Director::getInstance();
    director.collectDrawList(frame_);
    renderer_->render(frame_, ViewMapping::forTarget(director, getWindowPixels()));
}

void SdlApp::waitForNextFrame() {
    // Vsync may be absent (virtual displays), so a timer keeps the pace too.
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const auto period =
        static_cast<uint64_t>(static_cast<double>(freq) * Director::getInstance().getAnimationInterval());
    const uint64_t now = SDL_GetPerformanceCounter();
    // Deadlines advance from the last deadline, not from now, so small delays do not add up. With
    // a period of 16 and a deadline of 100, arriving at 105 gives 116, a wait of 11. Arriving at
    // 120 is over a period late, so pacing restarts there and gives 136.
    if (nextFrameTicks_ == 0 || now > nextFrameTicks_ + period) nextFrameTicks_ = now;
    nextFrameTicks_ += period;
    if (now < nextFrameTicks_) {
        const auto ms = static_cast<uint32_t>((nextFrameTicks_ - now) * 1000 / freq);
        if (ms > 0) SDL_Delay(ms);
    }
}

uint64_t SdlApp::run(uint64_t maxFrames) {
    if (!renderer_) return 0;
    Director& director = Director::getInstance();
    uint64_t frames = 0;
    quit_ = false;
    while (!director.isEnded() && (maxFrames == 0 || frames < maxFrames)) {
        drainMainThreadQueue();
        // Asked again after the queue, the input and onFrameStart, since each may have ended the
        // Director.
        if (!pumpEvents() || director.isEnded()) break;
        if (minimized_) {
            // The null argument leaves the event queued for the next pumpEvents(). The timeout
            // keeps the main thread queue drained while minimised; these passes do not count
            // towards maxFrames.
            SDL_WaitEventTimeout(nullptr, kMinimizedWaitMs);
            continue;
        }
        if (onFrameStart && !onFrameStart()) break;
        if (director.isEnded()) break;
        director.mainLoopStep(director.getAnimationInterval());
        ++frames;
        drawFrame();
        SDL_RenderPresent(sdlRenderer_);
        waitForNextFrame();
    }
    return frames;
}

// Uses the window's present size, so a resize since the last frame changes the size of the
// picture.
bool SdlApp::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    // The presented buffer cannot be read back; draw the last frame again unpresented.
    renderer_->render(frame_, ViewMapping::forTarget(Director::getInstance(), getWindowPixels()));
    return saveRendererPng(sdlRenderer_, path);
}

}  // namespace engine
