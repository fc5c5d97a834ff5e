/*
 * Reads typed values out of JSON objects and answers nullopt when a member is absent or does not
 * fit. The keyed readers fetch the member through one shared lookup and then check its type; those
 * for vectors, scales and colours pass it to the matching bare-value reader. No reader reports an
 * error itself, which leaves that to the caller.
 */
#include "engine/layout/LayoutJson.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Checking for an object first matters because rapidjson asserts when FindMember is called on
// another type. The returned pointer points into the document and is valid only while that value
// lives.
const rapidjson::Value* member(const rapidjson::Value& obj, const char* key) {
    if (!obj.IsObject()) return nullptr;
    const auto it = obj.FindMember(key);
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

bool finite(const rapidjson::Value& v) { return v.IsNumber() && std::isfinite(v.GetDouble()); }

}  // namespace

bool LayoutJson::has(const rapidjson::Value& obj, const char* key) { return member(obj, key) != nullptr; }

std::optional<std::string> LayoutJson::string(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    if (!v || !v->IsString()) return std::nullopt;
    // Passing the length keeps text after an embedded null character.
    return std::string(v->GetString(), v->GetStringLength());
}

std::optional<float> LayoutJson::number(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    if (!v || !finite(*v)) return std::nullopt;
    return static_cast<float>(v->GetDouble());
}

std::optional<int> LayoutJson::integer(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    // A number written as 3.0 is stored as a double, so it is refused here while 3 is accepted.
    if (!v || !v->IsInt()) return std::nullopt;
    return v->GetInt();
}

std::optional<bool> LayoutJson::boolean(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    if (!v || !v->IsBool()) return std::nullopt;
    return v->GetBool();
}

std::optional<Vec2> LayoutJson::vec2(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v ? asVec2(*v) : std::nullopt;
}

std::optional<Vec2> LayoutJson::scale(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v ? asScale(*v) : std::nullopt;
}

std::optional<Size> LayoutJson::size(const rapidjson::Value& obj, const char* key) {
    const std::optional<Vec2> v = vec2(obj, key);
    // Zero is a valid width or height; one negative side rejects the whole size.
    if (!v || v->x < 0 || v->y < 0) return std::nullopt;
    return Size{v->x, v->y};
}

std::optional<Color3> LayoutJson::color(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v ? asColor(*v) : std::nullopt;
}

std::optional<Vec2> LayoutJson::asVec2(const rapidjson::Value& v) {
    // Exactly two finite numbers are needed: [1], [1, 2, 3] and [1, "2"] all give nullopt.
    if (!v.IsArray() || v.Size() != 2 || !finite(v[0]) || !finite(v[1])) return std::nullopt;
    return Vec2{static_cast<float>(v[0].GetDouble()), static_cast<float>(v[1].GetDouble())};
}

// A bare 2 becomes (2, 2), while [2, 3] keeps its separate axes.
std::optional<Vec2> LayoutJson::asScale(const rapidjson::Value& v) {
    if (finite(v)) {
        const float s = static_cast<float>(v.GetDouble());
        return Vec2{s, s};
    }
    return asVec2(v);
}

std::optional<Color3> LayoutJson::asColor(const rapidjson::Value& v) {
    if (!v.IsArray() || v.Size() != 3) return std::nullopt;
    uint8_t c[3];
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        if (!finite(v[i])) return std::nullopt;
        // Rounds before clamping, so 127.6 gives 128, -3 gives 0 and 300 gives 255. The clamp
        // keeps the cast to eight bits from wrapping.
        c[i] = static_cast<uint8_t>(std::clamp(std::lround(v[i].GetDouble()), 0L, 255L));
    }
    return Color3{c[0], c[1], c[2]};
}

}  // namespace engine
