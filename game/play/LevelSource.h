#pragma once
// Which level a headless run or a window game plays: a shipped level by
// number ("level/%04d" through the search paths) or a level file by path.
#include <string>

#include "game/level/LevelReadResult.h"

struct LevelSource {
    int number = 0;    // used when file is empty
    std::string file;  // a level file path

    static LevelSource Shipped(int n) { return {n, {}}; }
    static LevelSource File(std::string path) { return {0, std::move(path)}; }

    // "level 3" or "level file PATH", for messages.
    std::string Describe() const;
    // The level read as the builder reads it (nothing built), so a command
    // can refuse it before it opens a window.
    LevelReadResult Read() const;
    // "cannot play level 27: why"; a why of several lines starts on its own.
    std::string CannotPlay(const std::string& why) const;
};
