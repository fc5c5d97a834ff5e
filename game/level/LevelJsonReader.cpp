/*
 * Typed reads that let one bad member cost only that member. A read looks its key up with Find,
 * where missing and null come out alike, then tests the type before it touches the value. On a
 * mismatch a warning goes into the problem list shared with the caller, and the read returns its
 * default or, for an array or object, nullptr. Member and Element build the key paths for those
 * warnings, which the single-value reads do only once a warning is due.
 */
#include "game/level/LevelJsonReader.h"

#include <cstdio>

namespace {

// Numbers that do not fit say what they were, so "is 0" after a huge move
// count is not a mystery.
std::string TypeName(const rapidjson::Value& value) {
    if (value.IsNull()) return "null";
    if (value.IsBool()) return "a boolean";
    // The narrow test has to come first: 5 also answers true to IsInt64, so it must stop here, and
    // only a value like 3000000000 goes on to the next line.
    if (value.IsInt()) return "an integer";
    if (value.IsInt64()) return "an integer outside 32 bits (" + std::to_string(value.GetInt64()) + ")";
    // Only values above the signed 64-bit maximum get this far, such as 10000000000000000000.
    if (value.IsUint64()) return "an integer outside 32 bits (" + std::to_string(value.GetUint64()) + ")";
    // What is left among the numbers is stored as a double. That includes 3.0 and 1e3, since a
    // decimal point or exponent makes the parser choose a double.
    if (value.IsNumber()) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value.GetDouble());
        return std::string("a fractional number (") + text + ")";
    }
    if (value.IsString()) return "a string";
    if (value.IsArray()) return "an array";
    return "an object";
}

}  // namespace

std::string LevelJsonReader::Member(std::string_view path, std::string_view key) {
    std::string result(path);
    // Top-level members have an empty path and get no leading dot: "" with "_Width" gives
    // "_Width", "_GroupList[2]" with "_Name" gives "_GroupList[2]._Name".
    if (!result.empty()) result += '.';
    result += key;
    return result;
}

std::string LevelJsonReader::Element(std::string_view path, std::size_t index) {
    std::string result(path);
    result += '[';
    result += std::to_string(index);
    result += ']';
    return result;
}

const rapidjson::Value* LevelJsonReader::Find(const rapidjson::Value& object, const char* key) {
    // FindMember may only be called on an object. Any other value counts as having no members,
    // without a warning.
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || member->value.IsNull()) return nullptr;
    return &member->value;
}

void LevelJsonReader::WrongType(std::string_view path, const char* expected, const rapidjson::Value& found,
                                const std::string& instead) {
    problems_.Warning(path, std::string("expected ") + expected + ", found " + TypeName(found) + "; " + instead);
}

int32_t LevelJsonReader::Int(const rapidjson::Value& object, const char* key, int32_t fallback, std::string_view path) {
    const rapidjson::Value* value = Find(object, key);
    if (value == nullptr) return fallback;
    // A 3.0 in the file fails this test too and gives the fallback with a warning; it is not cut
    // down to 3.
    if (!value->IsInt()) {
        WrongType(Member(path, key), "an integer", *value, "read as the default " + std::to_string(fallback));
        return fallback;
    }
    return value->GetInt();
}

bool LevelJsonReader::Bool(const rapidjson::Value& object, const char* key, bool fallback, std::string_view path) {
    const rapidjson::Value* value = Find(object, key);
    if (value == nullptr) return fallback;
    if (!value->IsBool()) {
        WrongType(Member(path, key), "a boolean", *value);
        return fallback;
    }
    return value->GetBool();
}

std::string LevelJsonReader::String(const rapidjson::Value& object, const char* key, std::string fallback,
                                    std::string_view path) {
    const rapidjson::Value* value = Find(object, key);
    if (value == nullptr) return fallback;
    if (!value->IsString()) {
        WrongType(Member(path, key), "a string", *value);
        return fallback;
    }
    // The explicit length keeps a text whole when it contains an escaped zero character; reading
    // up to the first zero would cut it short.
    return std::string(value->GetString(), value->GetStringLength());
}

// The pointer leads into the caller's JSON document, so it is valid only while that document lives
// unchanged.
const rapidjson::Value* LevelJsonReader::Array(const rapidjson::Value& object, const char* key, std::string_view path) {
    const rapidjson::Value* value = Find(object, key);
    if (value == nullptr) return nullptr;
    if (!value->IsArray()) {
        WrongType(Member(path, key), "an array", *value);
        return nullptr;
    }
    return value;
}

const rapidjson::Value* LevelJsonReader::Object(const rapidjson::Value& object, const char* key,
                                                std::string_view path) {
    const rapidjson::Value* value = Find(object, key);
    if (value == nullptr) return nullptr;
    if (!value->IsObject()) {
        WrongType(Member(path, key), "an object", *value);
        return nullptr;
    }
    return value;
}

std::vector<int32_t> LevelJsonReader::IntList(const rapidjson::Value& object, const char* key, std::string_view path) {
    std::vector<int32_t> list;
    const rapidjson::Value* array = Array(object, key, path);
    if (array == nullptr) return list;
    const std::string arrayPath = Member(path, key);
    // i counts positions in the file, skipped elements included: [1, "a", 3] warns about element
    // [1] and returns 1 and 3. A null element is skipped with a warning as well.
    for (rapidjson::SizeType i = 0; i < array->Size(); ++i) {
        const rapidjson::Value& element = (*array)[i];
        if (element.IsInt()) {
            list.push_back(element.GetInt());
        } else {
            problems_.Warning(Element(arrayPath, i),
                              std::string("expected an integer, found ") + TypeName(element) + "; skipped");
        }
    }
    return list;
}

bool LevelJsonReader::IsObjectElement(const rapidjson::Value& element, std::string_view elementPath) {
    if (element.IsObject()) return true;
    if (!element.IsNull()) WrongType(elementPath, "an object", element);
    return false;
}
