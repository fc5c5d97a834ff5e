/*
 * Builds an SDL software renderer over a surface in memory and lets a Renderer draw into it. The
 * constructor makes surface, SDL renderer and Renderer in that order; if a step fails, renderer_
 * stays null and the render calls do nothing. Reading back goes straight to the surface's memory,
 * so it shows whatever the last render call left there.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewMapping.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        logLine("OffscreenRenderer: empty size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches both failures: without a surface no renderer was attempted, so SDL_GetError still
    // describes the surface.
    if (!sdlRenderer_) {
        logLine(std::string("OffscreenRenderer: cannot create the image: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    renderer_.reset();  // its textures belong to sdlRenderer_
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::renderDirector(const Director& director) {
    director.collectDrawList(scratch_);
    render(scratch_, director);
}

void OffscreenRenderer::render(const DrawList& list, const Director& director) {
    if (!renderer_) return;
    const Size size{static_cast<float>(width_), static_cast<float>(height_)};
    renderer_->render(list, ViewMapping::forTarget(director, size));
    // SDL queues draw calls; without the flush the surface could still lack some of this frame
    // when pixelAt or savePng reads it.
    SDL_RenderFlush(sdlRenderer_);
}

void OffscreenRenderer::render(const DrawList& list, Rect viewport, Size design) {
    if (!renderer_) return;
    renderer_->render(list, ViewMapping(viewport, design));
    SDL_RenderFlush(sdlRenderer_);
}

Color4 OffscreenRenderer::pixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // The pitch is in bytes and may exceed width * 4, so the row is found in bytes and only then
    // indexed in 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    Color4 c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenRenderer::savePng(const std::string& path) const {
    if (!surface_) {
        logLine("OffscreenRenderer: no image to save to " + path);
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        logLine("OffscreenRenderer: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
