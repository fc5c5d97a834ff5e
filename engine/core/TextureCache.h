#pragma once
// Textures by name, loaded once. Names go through the FileUtils search
// paths; a missing or unreadable picture answers nullptr (and is logged
// once), so callers fall back to a placeholder instead of failing.
#include <string>
#include <unordered_map>

#include "engine/core/Texture.h"

namespace engine {

class TextureCache {
public:
    // This thread's: every thread runs an engine of its own.
    static TextureCache& getInstance();

    // The texture for an image file name; nullptr when missing or not a PNG/JPEG.
    Ptr<Texture> addImage(const std::string& name);
    // Only what is cached already; nullptr otherwise.
    Ptr<Texture> getTextureForKey(const std::string& name) const;
    void removeAllTextures();

private:
    TextureCache() = default;
    std::unordered_map<std::string, Ptr<Texture>> byName_;
    std::unordered_map<std::string, Ptr<Texture>> byPath_;
};

}  // namespace engine
