/*
 * Turns SDL mouse, finger and key events into touches and keys for the Director's InputDispatcher.
 * Positions become drawable pixels first, then design coordinates through the Director, so
 * setSizes() has to follow each change of window size. mouseDown_ and fingers_ remember open
 * presses, which lets handle() drop moves and releases without a beginning.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"

namespace engine {

// An empty size is ignored and the last good one stays, so windowToDesign() never divides by zero.
void SdlInput::setSizes(Size windowPoints, Size drawablePixels) {
    if (windowPoints.width > 0 && windowPoints.height > 0) window_ = windowPoints;
    if (drawablePixels.width > 0 && drawablePixels.height > 0) drawable_ = drawablePixels;
}

// With a 360 x 720 window, a 720 x 1440 drawable and a 720 x 1280 design under ShowAll, the point
// (90, 100) is pixel (180, 200). Less the 80 pixel bar on top and flipped, that is (180, 1160) in
// the design.
Vec2 SdlInput::windowToDesign(float x, float y) const {
    const Vec2 pixel{x * drawable_.width / window_.width, y * drawable_.height / window_.height};
    return Director::getInstance().convertPixelToDesign(pixel);
}

// SDL gives finger positions as fractions of the window, so its size in points plays no part.
Vec2 SdlInput::fingerToDesign(float nx, float ny) const {
    return Director::getInstance().convertPixelToDesign({nx * drawable_.width, ny * drawable_.height});
}

// Ids stay fixed while a finger is down. Two fingers get 1 and 2; if the first lifts and another
// lands, that one gets 3, because counting restarts at 1 only once no finger is left.
int SdlInput::fingerId(int64_t sdlFinger, bool release) {
    auto it = fingers_.find(sdlFinger);
    if (it == fingers_.end()) it = fingers_.emplace(sdlFinger, nextFinger_++).first;
    const int id = it->second;
    if (release) fingers_.erase(it);
    if (fingers_.empty()) nextFinger_ = 1;
    return id;
}

KeyCode SdlInput::translateKey(int32_t key) {
    if (key >= SDLK_0 && key <= SDLK_9) return digitKey(key - SDLK_0);
    // SDL orders the keypad codes 1 to 9 and then 0, so keypad 0 needs its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return digitKey(key - SDLK_KP_1 + 1);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_KP_0: return KeyCode::Digit0;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: return KeyCode::Other;
    }
}

bool SdlInput::handle(const SDL_Event& e) {
    InputDispatcher& input = Director::getInstance().getInputDispatcher();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            mouseDown_ = true;
            input.dispatchTouch(TouchPhase::Began, 0,
                                windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            // Hovering without a press is not a touch, so only drags get through.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            input.dispatchTouch(TouchPhase::Moved, 0,
                                windowToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
            mouseDown_ = false;
            input.dispatchTouch(TouchPhase::Ended, 0,
                                windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_FINGERDOWN:
            input.dispatchTouch(TouchPhase::Began, fingerId(e.tfinger.fingerId, false),
                                fingerToDesign(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // Motion of a finger whose press we never saw means nothing.
            if (!fingers_.count(e.tfinger.fingerId)) return false;
            input.dispatchTouch(TouchPhase::Moved, fingerId(e.tfinger.fingerId, false),
                                fingerToDesign(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (!fingers_.count(e.tfinger.fingerId)) return false;
            // Passing true forgets the finger once its id has been read for this last touch.
            input.dispatchTouch(TouchPhase::Ended, fingerId(e.tfinger.fingerId, true),
                                fingerToDesign(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_KEYDOWN:
            if (e.key.repeat) return true;  // a held key is one press
            input.dispatchKey(translateKey(e.key.keysym.sym), true);
            return true;
        // Unknown keys are passed on as well, as Other.
        case SDL_KEYUP: input.dispatchKey(translateKey(e.key.keysym.sym), false); return true;
        default: return false;
    }
}

}  // namespace engine
