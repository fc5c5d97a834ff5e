#pragma once
// Turns a frame's DrawList into pixels on an SDL renderer (a window's or
// an offscreen surface's). The core only describes what to draw; this is
// the one place that knows SDL, so headless runs and tests never need it.
// Outside the viewport stays black (the letterbox bars) and nothing draws
// there. A picture that cannot be decoded is drawn as a placeholder box,
// never skipped silently.
#include <memory>

#include "engine/core/DrawList.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureStore.h"
#include "engine/render/ViewMapping.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FPoint;

namespace engine {

class Renderer {
public:
    // `target` is not owned and must outlive the Renderer.
    explicit Renderer(SDL_Renderer* target);

    // Clears the whole target and draws the list into the view's viewport.
    // Does not present.
    void render(const DrawList& list, const ViewMapping& view);

    SDL_Renderer* getTarget() const { return target_; }
    TextureStore& getTextures() { return textures_; }
    TextCache& getTexts() { return texts_; }

private:
    void drawTextured(const DrawCommand& cmd, const ViewMapping& view);
    void drawSolid(const DrawCommand& cmd, const ViewMapping& view);
    void drawPlaceholder(const DrawCommand& cmd, const ViewMapping& view);
    void drawText(const DrawCommand& cmd, const ViewMapping& view);
    // Two triangles over the quad; `uv` may be null for an untextured fill.
    void fillQuad(SDL_Texture* texture, const SDL_FPoint* corners, const SDL_FPoint* uv, Color4 color, BlendMode blend);
    // A text image laid along the quad's own axes, vertically centred.
    void drawTextInQuad(const TextImage& image, const SDL_FPoint* quad, int hAlign, Color4 color, bool shrinkToFit);

    SDL_Renderer* target_;
    TextureStore textures_;
    TextCache texts_;
};

}  // namespace engine
