/*
 * Copies the SDL renderer's current output into a temporary surface and saves that as a PNG,
 * logging the step that failed.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.h"

namespace engine {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        logLine(std::string("Screenshot: no output to read: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logLine(std::string("Screenshot: cannot make an image: ") + SDL_GetError());
        return false;
    }
    // The requested format must equal the surface's own, or the saved colours would be wrong.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) logLine(std::string("Screenshot: cannot read the frame: ") + SDL_GetError());
    // Failures from here on only clear ok, so control still reaches the SDL_FreeSurface below.
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        logLine("Screenshot: cannot write " + path + ": " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
