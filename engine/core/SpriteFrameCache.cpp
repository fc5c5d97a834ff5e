/*
 * Fills a per-thread table of named frames from JSON sheets and answers lookups from it. Loading a
 * sheet parses the text, turns each entry into a frame through parseFrame and stores the good
 * ones, while rejected entries go into the result's errors and the log. Textures come from
 * TextureCache, and a missing one yields a stored placeholder, not an error. Lookups by name read
 * the table alone; resolve can also fall back to a picture file.
 */
#include "engine/core/SpriteFrameCache.h"

#include <rapidjson/document.h>

#include "engine/core/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string stringMember(const rapidjson::Value& obj, const char* key) {
    auto it = obj.FindMember(key);
    return it != obj.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// Leaves `out` untouched when the member is absent or not a number, so callers must check the
// answer before using it.
bool numberMember(const rapidjson::Value& obj, const char* key, float& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || !it->value.IsNumber()) return false;
    out = it->value.GetFloat();
    return true;
}

// One "frames" entry; an error message when it cannot be a frame.
struct ParsedFrame {
    Ptr<SpriteFrame> frame;
    std::string error;
};

// A null frame in the answer means the entry is rejected and `error` says why. A missing picture
// still gives a frame, so it counts as a success.
ParsedFrame parseFrame(const std::string& name, const rapidjson::Value& entry, const std::string& defaultTexture) {
    if (!entry.IsObject()) return {nullptr, "frame \"" + name + "\" is not an object"};
    const std::string file = stringMember(entry, "file");
    // "file" wins: a rectangle or texture in the same entry is then not read.
    if (!file.empty()) {
        Ptr<Texture> texture = TextureCache::getInstance().addImage(file);
        if (!texture) return {SpriteFrame::createPlaceholder(name), ""};
        return {SpriteFrame::create(name, texture), ""};
    }
    std::string textureName = stringMember(entry, "texture");
    if (textureName.empty()) textureName = defaultTexture;
    if (textureName.empty()) return {nullptr, "frame \"" + name + "\" has neither \"file\" nor a texture"};
    Rect rect;
    if (!numberMember(entry, "x", rect.origin.x) || !numberMember(entry, "y", rect.origin.y) ||
        !numberMember(entry, "w", rect.size.width) || !numberMember(entry, "h", rect.size.height))
        return {nullptr, "frame \"" + name + "\" needs numbers \"x\", \"y\", \"w\", \"h\""};
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.size.width <= 0 || rect.size.height <= 0)
        return {nullptr, "frame \"" + name + "\" has a negative or empty rectangle"};
    // An absent or non-boolean "rotated" counts as false and is not reported.
    auto rotatedIt = entry.FindMember("rotated");
    const bool rotated = rotatedIt != entry.MemberEnd() && rotatedIt->value.IsBool() && rotatedIt->value.GetBool();

    Ptr<Texture> texture = TextureCache::getInstance().addImage(textureName);
    // The sheet's rectangle is known even without the texture, so the placeholder gets the real
    // size instead of the 100 x 100 default.
    if (!texture) return {SpriteFrame::createPlaceholder(name, rect.size), ""};
    Ptr<SpriteFrame> frame = make<SpriteFrame>(name, texture, rect, rotated);
    // The check needs the region as stored, not the upright size. A rotated frame of 40 x 100 at
    // (0, 0) fits a 128 x 64 texture because it covers 100 x 40 there; unrotated, its height of
    // 100 would be refused. Touching the edge exactly is allowed.
    const Rect region = frame->getRegionInTexture();
    if (region.maxX() > texture->getPixelsWide() || region.maxY() > texture->getPixelsHigh())
        return {nullptr, "frame \"" + name + "\" reaches outside its texture " + textureName};
    return {frame, ""};
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    thread_local SpriteFrameCache cache;
    return cache;
}

SheetLoadResult SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetName) {
    SheetLoadResult result;
    auto fail = [&](const std::string& why) {
        result.errors.push_back("sprite sheet " + sheetName + ": " + why);
        logLine(result.errors.back());
    };
    // The result for a repeated sheet has zero frames and no errors, so ok() is true although
    // nothing was added.
    if (isSheetLoaded(sheetName)) return result;
    const auto text = FileUtils::getInstance().getStringFromFile(sheetName);
    if (!text) {
        fail("file not found");
        return result;
    }
    rapidjson::Document doc;
    doc.Parse(text->c_str(), text->size());
    if (doc.HasParseError() || !doc.IsObject()) {
        fail("not a JSON object");
        return result;
    }
    const rapidjson::Value& root = doc;  // const iterators: no ambiguous C++20 comparisons
    auto frames = root.FindMember("frames");
    if (frames == root.MemberEnd() || !frames->value.IsObject()) {
        fail("no \"frames\" object");
        return result;
    }
    const std::string defaultTexture = stringMember(root, "texture");
    for (auto& m : frames->value.GetObject()) {
        const std::string name = m.name.GetString();
        ParsedFrame parsed = parseFrame(name, m.value, defaultTexture);
        if (!parsed.frame) {
            fail(parsed.error);
            continue;
        }
        // A later sheet or entry with the same name replaces the earlier frame. Sprites already
        // holding the old one keep it.
        frames_[name] = parsed.frame;
        ++result.frames;
    }
    // Reached only when the sheet has a "frames" object, so a missing or broken sheet can be tried
    // again. Rejected entries do not stop the sheet from counting as loaded.
    sheets_.insert(sheetName);
    return result;
}

void SpriteFrameCache::addSpriteFrame(const Ptr<SpriteFrame>& frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

Ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

// A frame made from a file here is not stored in the table, so the next call for that name builds
// a new frame around the cached texture.
Ptr<SpriteFrame> SpriteFrameCache::resolve(const std::string& name) const {
    if (Ptr<SpriteFrame> frame = getSpriteFrameByName(name)) return frame;
    if (!FileUtils::getInstance().isFileExist(name)) return nullptr;
    Ptr<Texture> texture = TextureCache::getInstance().addImage(name);
    return texture ? SpriteFrame::create(name, texture) : nullptr;
}

void SpriteFrameCache::removeAll() {
    // Both tables must be cleared together: a sheet still marked as loaded would refuse to bring
    // its frames back.
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
