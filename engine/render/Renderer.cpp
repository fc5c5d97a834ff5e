/*
 * Draws a DrawList by turning its commands into SDL geometry, in list order, so later commands
 * cover earlier ones. Each command's corners go through the ViewMapping into pixels, and filled or
 * textured shapes end in fillQuad as two triangles. Pictures come from the texture store and text
 * from the text cache, both tied to the same SDL renderer. A picture without a usable texture
 * takes the placeholder path, which labels its box through the same text code as ordinary text.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Placeholders must catch the eye on any background.
constexpr Color4 kPlaceholderFill{255, 0, 200, 110};
constexpr Color4 kPlaceholderLine{255, 0, 200, 255};
constexpr Color4 kPlaceholderText{255, 255, 255, 255};
constexpr float kPlaceholderFontSize = 14.f;  // design units
constexpr int kMinPlaceholderPixels = 8;

// Treats 255 as 1.0 and rounds down: the placeholder fill's alpha 110 at opacity 128 gives 14080 /
// 255 = 55, and opacity 255 leaves it at 110.
uint8_t scaled(uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); }

Color4 withOpacity(Color4 c, uint8_t opacity) { return {c.r, c.g, c.b, scaled(c.a, opacity)}; }

SDL_BlendMode sdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Keeps the order of cmd.corners (bottom-left, bottom-right, top-right, top-left), which the
// texture coordinates and the text layout rely on.
void toPixels(const DrawCommand& cmd, const ViewMapping& view, SDL_FPoint out[4]) {
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = view.toPixels(cmd.corners[i]);
        out[i] = {p.x, p.y};
    }
}

// Texture coordinates for the corners (bottom-left, bottom-right,
// top-right, top-left) of the picture in `src`; a region stored turned
// clockwise has the picture's top edge along its right side.
void textureCorners(const Rect& src, bool rotated, float texW, float texH, SDL_FPoint out[4]) {
    // Texture pixels become fractions of the texture: x from 64 to 128 in a 256 wide texture gives
    // l = 0.25 and r = 0.5. The caller must rule out a zero texture size.
    const float l = src.minX() / texW, r = src.maxX() / texW;
    const float t = src.minY() / texH, b = src.maxY() / texH;
    // src is taken as the rectangle stored in the texture, already turned. The picture's bottom
    // edge then runs down the left side, from (l, t) to (l, b).
    if (rotated) {
        out[0] = {l, t};
        out[1] = {l, b};
        out[2] = {r, b};
        out[3] = {r, t};
    } else {
        out[0] = {l, b};
        out[1] = {r, b};
        out[2] = {r, t};
        out[3] = {l, t};
    }
}

float distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), textures_(target), texts_(target) {}

void Renderer::render(const DrawList& list, const ViewMapping& view) {
    SDL_RenderSetClipRect(target_, nullptr);
    // This mode also holds for the background fill below, so a clear colour with alpha under 255
    // replaces the black instead of mixing with it.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);

    const Rect v = view.getViewport();
    const SDL_Rect clip{static_cast<int>(std::lround(v.minX())), static_cast<int>(std::lround(v.minY())),
                        static_cast<int>(std::lround(v.size.width)), static_cast<int>(std::lround(v.size.height))};
    SDL_RenderSetClipRect(target_, &clip);
    const Color4 bg = list.clearColor;
    SDL_SetRenderDrawColor(target_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderFillRect(target_, &clip);

    for (const DrawCommand& cmd : list.commands) {
        // Skipped before any cache lookup, so text that is fully transparent also ages in the text
        // cache as if it were not in the list.
        if (cmd.color.a == 0) continue;
        switch (cmd.kind) {
            case DrawCommand::Kind::TexturedQuad: drawTextured(cmd, view); break;
            case DrawCommand::Kind::SolidQuad: drawSolid(cmd, view); break;
            case DrawCommand::Kind::Placeholder: drawPlaceholder(cmd, view); break;
            case DrawCommand::Kind::Text: drawText(cmd, view); break;
        }
    }
    // The clip is state of the SDL renderer; left set, it would also confine whatever the caller
    // draws next on this target.
    SDL_RenderSetClipRect(target_, nullptr);
    texts_.endFrame();
}

void Renderer::fillQuad(SDL_Texture* texture, const SDL_FPoint* corners, const SDL_FPoint* uv, Color4 color,
                        BlendMode blend) {
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = corners[i];
        vertices[i].color = SDL_Color{color.r, color.g, color.b, color.a};
        vertices[i].tex_coord = uv ? uv[i] : SDL_FPoint{0, 0};
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run around
    // the quad in order.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Untextured geometry takes the renderer's blend mode, textured the texture's.
    if (texture)
        SDL_SetTextureBlendMode(texture, sdlBlend(blend));
    else
        SDL_SetRenderDrawBlendMode(target_, sdlBlend(blend));
    SDL_RenderGeometry(target_, texture, vertices, 4, kIndices, 6);
}

void Renderer::drawTextured(const DrawCommand& cmd, const ViewMapping& view) {
    SDL_Texture* texture = textures_.get(cmd.texturePath);
    int w = 0, h = 0;
    // The size check also protects the divisions by w and h in textureCorners.
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) {
        // The copy keeps corners and colour, so the box sits where the picture would be and fades
        // with it.
        DrawCommand missing = cmd;
        missing.kind = DrawCommand::Kind::Placeholder;
        missing.text = cmd.texturePath;
        drawPlaceholder(missing, view);
        return;
    }
    SDL_FPoint corners[4], uv[4];
    toPixels(cmd, view, corners);
    textureCorners(cmd.src, cmd.srcRotated, static_cast<float>(w), static_cast<float>(h), uv);
    fillQuad(texture, corners, uv, cmd.color, cmd.blend);
}

void Renderer::drawSolid(const DrawCommand& cmd, const ViewMapping& view) {
    SDL_FPoint corners[4];
    toPixels(cmd, view, corners);
    fillQuad(nullptr, corners, nullptr, cmd.color, cmd.blend);
}

void Renderer::drawPlaceholder(const DrawCommand& cmd, const ViewMapping& view) {
    SDL_FPoint c[4];
    toPixels(cmd, view, c);
    // Only the command's alpha is used; its tint would make the warning colours less visible.
    const uint8_t opacity = cmd.color.a;
    fillQuad(nullptr, c, nullptr, withOpacity(kPlaceholderFill, opacity), BlendMode::Normal);

    const Color4 line = withOpacity(kPlaceholderLine, opacity);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, line.r, line.g, line.b, line.a);
    const SDL_FPoint outline[5] = {c[0], c[1], c[2], c[3], c[0]};
    SDL_RenderDrawLinesF(target_, outline, 5);
    SDL_RenderDrawLineF(target_, c[0].x, c[0].y, c[2].x, c[2].y);
    SDL_RenderDrawLineF(target_, c[1].x, c[1].y, c[3].x, c[3].y);

    // 14 units at a scale of 2 give 28 pixels; at 0.5 they would give 7, which is raised to 8.
    const int pixels =
        std::max(kMinPlaceholderPixels, static_cast<int>(std::lround(kPlaceholderFontSize * view.getScaleY())));
    // The file name without its folders: boxes are small, the log has the rest.
    drawTextInQuad(texts_.get(fileName(cmd.text), "", pixels), c, 0, withOpacity(kPlaceholderText, opacity), true);
}

void Renderer::drawText(const DrawCommand& cmd, const ViewMapping& view) {
    // Text is rasterised at its final pixel size, not stretched afterwards: size 20 at scale 1.5
    // asks for 30 pixels. A size that rounds to 0 yields no texture, and nothing is drawn.
    const int pixels = static_cast<int>(std::lround(cmd.fontSize * view.getScaleY()));
    SDL_FPoint c[4];
    toPixels(cmd, view, c);
    drawTextInQuad(texts_.get(cmd.text, cmd.font, pixels, cmd.hAlign), c, cmd.hAlign, cmd.color, false);
}

// Builds unit vectors u along the bottom edge and v up the left edge, then places the image with
// them, so text follows a rotated quad. Only the quad's direction and size count; the text is not
// stretched to fill it.
void Renderer::drawTextInQuad(const TextImage& image, const SDL_FPoint* q, int hAlign, Color4 color, bool shrinkToFit) {
    if (!image.texture) return;
    const float quadW = distance(q[0], q[1]), quadH = distance(q[0], q[3]);
    // A degenerate quad still gives the text a direction: plain screen axes.
    const SDL_FPoint u =
        quadW > 0 ? SDL_FPoint{(q[1].x - q[0].x) / quadW, (q[1].y - q[0].y) / quadW} : SDL_FPoint{1, 0};
    const SDL_FPoint v =
        quadH > 0 ? SDL_FPoint{(q[3].x - q[0].x) / quadH, (q[3].y - q[0].y) / quadH} : SDL_FPoint{0, -1};
    float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // Both sides shrink by the same factor: a 200x20 image in a quad 100 wide becomes 100x10.
    // Height alone never triggers shrinking.
    if (shrinkToFit && w > quadW && quadW > 0) {
        h *= quadW / w;
        w = quadW;
    }
    // In a quad 100 wide, text 60 wide starts at 0, 20 or 40 for left, centre or right. Centred
    // text 140 wide starts at -20 and sticks out equally on both sides.
    const float along = hAlign < 0 ? 0.f : hAlign > 0 ? quadW - w : (quadW - w) / 2;
    const float up = (quadH - h) / 2;
    const SDL_FPoint bl{q[0].x + u.x * along + v.x * up, q[0].y + u.y * along + v.y * up};
    const SDL_FPoint corners[4] = {bl,
                                   {bl.x + u.x * w, bl.y + u.y * w},
                                   {bl.x + u.x * w + v.x * h, bl.y + u.y * w + v.y * h},
                                   {bl.x + v.x * h, bl.y + v.y * h}};
    // Image rows start at the top, so the bottom corners take v = 1.
    static const SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    fillQuad(image.texture, corners, kUv, color, BlendMode::Normal);
}

}  // namespace engine
