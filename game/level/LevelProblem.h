#pragma once
// One thing wrong with a level file, said so that a level designer can find
// it: the file, the key path inside the JSON ("_GroupList[2]._Items[0]._Id")
// and what is wrong. Errors make the level unbuildable; warnings say where a
// default or a fallback was used instead of what the file says.
#include <string>

struct LevelProblem {
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    std::string file;
    std::string keyPath;  // empty when the problem is the whole file
    std::string message;

    // "file: error: key path: message" (the key path left out when empty).
    std::string ToString() const;
    bool IsError() const { return severity == Severity::Error; }
};
