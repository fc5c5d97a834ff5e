/*
 * Reads a small JSON style file into a BitmapFontStyle and keeps it by name. A lookup goes to the
 * cache first, then to the file and parse; whatever comes out, defaults included, is cached and
 * returned by value. Parsing is all or nothing: one bad member rejects the whole file, while
 * absent members keep their defaults.
 */
#include "engine/ui/BitmapFont.h"

#include <rapidjson/document.h>

#include <cmath>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// [r, g, b] or [r, g, b, a], each 0..255.
bool readColor(const rapidjson::Value& v, Color4& out) {
    if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return false;
    // Alpha starts at 255, so [10, 20, 30] reads as an opaque colour.
    uint8_t parts[4] = {255, 255, 255, 255};
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        // Only whole numbers pass: 128.0 is a double to rapidjson and is refused. The range is
        // checked before the cast, which would otherwise wrap 256 to 0.
        if (!v[i].IsInt() || v[i].GetInt() < 0 || v[i].GetInt() > 255) return false;
        parts[i] = static_cast<uint8_t>(v[i].GetInt());
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool readPositive(const rapidjson::Value& v, float& out, bool allowZero) {
    if (!v.IsNumber()) return false;
    const float f = v.GetFloat();
    // Checked after the narrowing to float, so a value too small for a float, such as 1e-60,
    // counts as zero and is refused unless allowZero is set.
    if (!std::isfinite(f) || f < 0 || (f == 0 && !allowZero)) return false;
    out = f;
    return true;
}

}  // namespace

bool BitmapFont::parse(std::string_view json, BitmapFontStyle& out, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    const rapidjson::Value& root = doc;
    // Filled on the side and copied to `out` only at the end, so a failed parse leaves the
    // caller's style as it was. The function style relies on this to fall back to plain defaults.
    BitmapFontStyle style;
    if (auto it = root.FindMember("font"); it != root.MemberEnd()) {
        // The comma operator sets the message first and then returns false; the other checks below
        // use the same form.
        if (!it->value.IsString()) return error = "\"font\" must be a string", false;
        style.font = it->value.GetString();
    }
    if (auto it = root.FindMember("size"); it != root.MemberEnd() && !readPositive(it->value, style.size, false))
        return error = "\"size\" must be a positive number", false;
    if (auto it = root.FindMember("color"); it != root.MemberEnd() && !readColor(it->value, style.color))
        return error = "\"color\" must be [r, g, b] or [r, g, b, a] in 0..255", false;
    if (auto it = root.FindMember("outline"); it != root.MemberEnd()) {
        const rapidjson::Value& o = it->value;
        if (!o.IsObject()) return error = "\"outline\" must be an object", false;
        if (auto c = o.FindMember("color"); c != o.MemberEnd() && !readColor(c->value, style.outlineColor))
            return error = "outline \"color\" must be [r, g, b] or [r, g, b, a] in 0..255", false;
        if (auto w = o.FindMember("width"); w != o.MemberEnd() && !readPositive(w->value, style.outlineWidth, true))
            return error = "outline \"width\" must be a number >= 0", false;
    }
    out = style;
    return true;
}

std::unordered_map<std::string, BitmapFontStyle>& BitmapFont::cache() {
    // One map per thread, so no lock is needed, and clearCache empties only the map of the thread
    // that calls it.
    thread_local std::unordered_map<std::string, BitmapFontStyle> styles;
    return styles;
}

BitmapFontStyle BitmapFont::style(const std::string& fntName) {
    auto& styles = cache();
    if (auto it = styles.find(fntName); it != styles.end()) return it->second;
    BitmapFontStyle style;
    std::string error;
    const std::optional<std::string> json = FileUtils::getInstance().getStringFromFile(fntName);
    if (!json)
        logOnce("missing font: " + fntName, "missing font: " + fntName + " (using DejaVu Sans)");
    else if (!parse(*json, style, error))
        logOnce("broken font: " + fntName, "broken font: " + fntName + ": " + error + " (using DejaVu Sans)");
    // Runs after a failure too, so a missing or broken file is not read again until clearCache.
    styles[fntName] = style;
    return style;
}

void BitmapFont::clearCache() { cache().clear(); }

}  // namespace engine
