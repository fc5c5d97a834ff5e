#pragma once
// The pixels of pictures, per SDL renderer: a texture belongs to the
// renderer that made it, so every Renderer keeps its own store. Keyed by
// the resolved path the core put in the draw command. A picture that
// cannot be decoded is remembered as missing (and logged once), so a
// broken file costs one attempt, not one per frame.
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // nullptr when the file cannot be read or decoded.
    SDL_Texture* get(const std::string& path);
    void clear();
    size_t size() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;  // nullptr = known missing
};

}  // namespace engine
