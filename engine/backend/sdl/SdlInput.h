#pragma once
// SDL events to the one input seam (the Director's InputDispatcher): the
// mouse is finger 0, real fingers get ids from 1 up, positions become design
// coordinates through the Director's viewport, Escape and the phone back
// button are the back key. Touches SDL mirrors as mouse events are ignored,
// so a finger is never delivered twice.
#include <cstdint>
#include <map>

#include "engine/core/Geometry.h"
#include "engine/core/KeyListener.h"

union SDL_Event;

namespace engine {

class SdlInput {
public:
    // Window size in points (what mouse events use) and drawable size in
    // pixels (the Director's frame); they differ on high-density screens.
    void setSizes(Size windowPoints, Size drawablePixels);

    // Answers whether the event was input (and was passed on).
    bool handle(const SDL_Event& event);

    // SDL key code to engine key; Other for keys the game does not know.
    static KeyCode translateKey(int32_t sdlKey);

private:
    Vec2 windowToDesign(float x, float y) const;
    Vec2 fingerToDesign(float nx, float ny) const;
    int fingerId(int64_t sdlFinger, bool release);

    Size window_{1, 1};
    Size drawable_{1, 1};
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace engine
