#pragma once
// Draws frames into an image in memory: no window and no video driver, so
// headless runs can take screenshots and tests can look at pixels. Uses
// SDL's software renderer over a 32-bit surface.
#include <memory>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Renderer;
class Director;

class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when the surface or renderer could not be made (the reason is logged).
    bool isValid() const { return renderer_ != nullptr; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    // The Director's current frame, letterboxed as the Director would in a
    // frame of this image's size.
    void renderDirector(const Director& director);
    // A given list into the viewport the Director computes for this size.
    void render(const DrawList& list, const Director& director);
    // A given list into an explicit viewport (pixels, origin top-left).
    void render(const DrawList& list, Rect viewport, Size design);

    // Origin top-left; transparent black outside the image.
    Color4 pixelAt(int x, int y) const;
    // Answers false (and logs why) when the file cannot be written.
    bool savePng(const std::string& path) const;

    Renderer* getRenderer() const { return renderer_.get(); }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawList scratch_;
};

}  // namespace engine
