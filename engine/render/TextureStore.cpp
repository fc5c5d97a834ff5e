/*
 * Looks a path up in a map, loads the picture through SDL_image on a miss, and keeps the result
 * until clear. The store owns its textures and the destructor calls clear, so the renderer has to
 * outlive the store.
 */
#include "engine/render/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.h"

namespace engine {

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureStore::~TextureStore() { clear(); }

SDL_Texture* TextureStore::get(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        // The texture has its own copy of the pixels, so the surface goes whether or not creating
        // the texture worked.
        SDL_FreeSurface(surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        logOnce("render-texture:" + path, "Renderer: cannot load picture " + path + ": " + SDL_GetError());
    }
    textures_.emplace(path, texture);
    return texture;
}

void TextureStore::clear() {
    for (auto& [path, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    // Pointers handed out by get are dangling from here on.
    textures_.clear();
}

}  // namespace engine
