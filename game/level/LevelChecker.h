#pragma once
// The level checker that ships with the game: reads level files and folders
// of them exactly as the game does, and prints every problem of every file,
// one a line ("file: error: key path: message"). Folders are walked for
// level files: names of digits only ("0001") and any "*.json".
#include <ostream>
#include <string>
#include <vector>

#include "game/level/LevelProblem.h"

class LevelChecker {
public:
    explicit LevelChecker(std::ostream& out) : out_(out) {}

    // Prints the problems and a closing summary; 0 when no file has an
    // error, 1 otherwise (also for a path that does not exist or a folder
    // without level files).
    int CheckPaths(const std::vector<std::string>& paths);

    // The problems of one file on disk (not through the search paths).
    static std::vector<LevelProblem> CheckFile(const std::string& path);
    // The level files under a folder, sorted by path.
    static std::vector<std::string> CollectLevelFiles(const std::string& folder);
    static bool IsLevelFileName(const std::string& fileName);

private:
    void Report(const std::vector<LevelProblem>& problems);

    std::ostream& out_;
    int files_ = 0;
    int filesWithErrors_ = 0;
    int errors_ = 0;
    int warnings_ = 0;
};
