#pragma once
// Small readers for the JSON shapes layout files use, shared by the loader,
// the timeline reader and the node kinds other modules register. Each one
// answers nothing when the member is absent OR has the wrong shape; callers
// that care tell the two apart with has().
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "engine/core/Geometry.h"

namespace engine {

class LayoutJson {
public:
    static bool has(const rapidjson::Value& obj, const char* key);
    static std::optional<std::string> string(const rapidjson::Value& obj, const char* key);
    static std::optional<float> number(const rapidjson::Value& obj, const char* key);
    static std::optional<int> integer(const rapidjson::Value& obj, const char* key);
    static std::optional<bool> boolean(const rapidjson::Value& obj, const char* key);
    // [x, y]
    static std::optional<Vec2> vec2(const rapidjson::Value& obj, const char* key);
    // [x, y] or one number for both.
    static std::optional<Vec2> scale(const rapidjson::Value& obj, const char* key);
    // [width, height]
    static std::optional<Size> size(const rapidjson::Value& obj, const char* key);
    // [r, g, b], each clamped to 0..255.
    static std::optional<Color3> color(const rapidjson::Value& obj, const char* key);

    // The same readers on a bare value (keyframe values, array items).
    static std::optional<Vec2> asVec2(const rapidjson::Value& v);
    static std::optional<Vec2> asScale(const rapidjson::Value& v);
    static std::optional<Color3> asColor(const rapidjson::Value& v);
};

}  // namespace engine
