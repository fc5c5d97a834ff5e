/*
 * Looks up text images by their key and rasterises them with SDL_ttf on a miss, opening fonts
 * through a second cache. Failures are stored as null pointers in both maps, so a bad font or text
 * is not retried on each frame. Fonts stay open until destruction, while textures can go in
 * endFrame; a returned image should therefore be drawn before that call.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kBundledFont = "fonts/DejaVuSans.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Texts not drawn for this many frames are dropped once the cache is this big.
constexpr uint64_t kMaxIdleFrames = 120;
constexpr size_t kSweepAbove = 64;
constexpr int kMaxPixelSize = 512;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // TTF_Init counts its callers, so every cache can init and quit on its own.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        logOnce("render-ttf-init", std::string("Renderer: text is off, TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : texts_)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    // Fonts must be closed before TTF_Quit, which may shut the library down.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

std::string TextCache::defaultFontPath() {
    const std::string bundled = FileUtils::getInstance().fullPathForFilename(kBundledFont);
    return bundled.empty() ? std::string(kSystemFont) : bundled;
}

TTF_Font* TextCache::openFont(const std::string& path, int pixelSize) {
    const FontKey key{path, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) logOnce("render-font:" + path, "Renderer: cannot open font " + path + ": " + TTF_GetError());
    fonts_.emplace(key, f);
    return f;
}

TTF_Font* TextCache::font(const std::string& name, int pixelSize) {
    if (!name.empty()) {
        const std::string path = FileUtils::getInstance().fullPathForFilename(name);
        if (path.empty())
            logOnce("render-font:" + name, "Renderer: font not found: " + name);
        else if (TTF_Font* f = openFont(path, pixelSize))
            return f;
    }
    // Reached for an empty name, a font not found and one that fails to open; the result can still
    // be null.
    return openFont(defaultFontPath(), pixelSize);
}

TextImage TextCache::get(const std::string& text, const std::string& fontName, int pixelSize, int hAlign) {
    if (!ttfReady_ || text.empty() || pixelSize <= 0) return {};
    // Size and alignment are limited before the key is built, so requests for 600 and 800 pixels
    // share one entry at 512.
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    hAlign = std::clamp(hAlign, -1, 1);
    const TextKey key{text, fontName, pixelSize, hAlign};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* f = font(fontName, pixelSize)) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = nullptr;
        if (text.find('\n') == std::string::npos) {
            surface = TTF_RenderUTF8_Blended(f, text.c_str(), white);
        } else {
            // The alignment is state of the shared font object, so it is set before each wrapped
            // rendering.
            TTF_SetFontWrappedAlign(f, hAlign < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                       : hAlign > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER);
            // A wrap width of 0 breaks lines only at the newlines in the text.
            surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
        }
        if (surface) {
            entry.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.image.width = surface->w;
            entry.image.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (!entry.image.texture)
            logOnce("render-text:" + text, "Renderer: cannot render text \"" + text + "\": " + SDL_GetError());
    }
    texts_.emplace(key, entry);
    return entry.image;
}

void TextCache::endFrame() {
    ++frame_;
    // Up to 64 entries nothing is dropped, however old.
    if (texts_.size() <= kSweepAbove) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // At frame 300, an entry last used at 180 is 120 frames old and stays; one from 179 goes.
        if (frame_ - it->second.lastUsed > kMaxIdleFrames) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
