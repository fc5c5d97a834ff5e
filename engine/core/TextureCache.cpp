/*
 * Maps picture names to shared textures, reading just enough of each file to learn its pixel size.
 * A request tries the name, then the resolved path, and reads the file last; a success is stored
 * under both keys.
 */
#include "engine/core/TextureCache.h"

#include "engine/core/ImageHeader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    thread_local TextureCache cache;
    return cache;
}

Ptr<Texture> TextureCache::addImage(const std::string& name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        logOnce("missing picture: " + name, "missing picture: " + name);
        return nullptr;
    }
    // Two names that resolve to one path share a texture, and the new name is remembered to skip
    // the path search next time.
    if (auto it = byPath_.find(path); it != byPath_.end()) {
        byName_[name] = it->second;
        return it->second;
    }
    const auto data = FileUtils::getInstance().getDataFromFile(path);
    const auto size = data ? readImageSize(data->data(), data->size()) : std::nullopt;
    // Failures are not cached, so a later request looks for the file again, though the log key
    // stays the same.
    if (!size) {
        logOnce("missing picture: " + name, "missing picture: " + name + " (not a readable PNG or JPEG: " + path + ")");
        return nullptr;
    }
    Ptr<Texture> texture = make<Texture>(path, size->width, size->height);
    byName_[name] = texture;
    byPath_[path] = texture;
    return texture;
}

Ptr<Texture> TextureCache::getTextureForKey(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    byName_.clear();
    byPath_.clear();
}

}  // namespace engine
