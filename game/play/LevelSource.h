#pragma once
// Which level a headless run or a window game plays: a shipped level by
// number ("level/%04d" through the search paths) or a level file by path.
#include <string>

struct LevelSource {
    int number = 0;    // used when file is empty
    std::string file;  // a level file path

    static LevelSource Shipped(int n) { return {n, {}}; }
    static LevelSource File(std::string path) { return {0, std::move(path)}; }

    // "level 3" or "level file PATH", for messages.
    std::string Describe() const;
};
