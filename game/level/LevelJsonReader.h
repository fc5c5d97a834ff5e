#pragma once
// Typed member access for the level reader. The JSON library asserts (or
// worse) when a value is read as the wrong type, so every read tests the
// type first: a missing or null member gives the default quietly, a member
// of the wrong type gives the default and a warning naming its key path.
// Integers outside 32 bits count as the wrong type.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "game/level/LevelProblemList.h"

class LevelJsonReader {
public:
    explicit LevelJsonReader(LevelProblemList& problems) : problems_(problems) {}

    static std::string Member(std::string_view path, std::string_view key);
    static std::string Element(std::string_view path, std::size_t index);

    int32_t Int(const rapidjson::Value& object, const char* key, int32_t fallback, std::string_view path);
    bool Bool(const rapidjson::Value& object, const char* key, bool fallback, std::string_view path);
    std::string String(const rapidjson::Value& object, const char* key, std::string fallback, std::string_view path);
    // nullptr when missing, null or not an array (the last with a warning).
    const rapidjson::Value* Array(const rapidjson::Value& object, const char* key, std::string_view path);
    const rapidjson::Value* Object(const rapidjson::Value& object, const char* key, std::string_view path);
    // Every integer element in order; other elements are skipped with a warning.
    std::vector<int32_t> IntList(const rapidjson::Value& object, const char* key, std::string_view path);

    // An array element that should be an object: false (with a warning) for
    // anything else but null, which callers treat as the end of the list.
    bool IsObjectElement(const rapidjson::Value& element, std::string_view elementPath);

private:
    // The member, or nullptr when it is missing or null.
    static const rapidjson::Value* Find(const rapidjson::Value& object, const char* key);
    void WrongType(std::string_view path, const char* expected, const rapidjson::Value& found,
                   const std::string& instead = "the default is used");

    LevelProblemList& problems_;
};
