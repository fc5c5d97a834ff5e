#pragma once
// What reading a level file gives: the record (none when the file is
// missing or not JSON) and every problem found on the way.
#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelMetaData.h"
#include "game/level/LevelProblem.h"

struct LevelReadResult {
    std::unique_ptr<LevelMetaData> data;
    std::vector<LevelProblem> problems;

    bool HasErrors() const {
        for (const LevelProblem& problem : problems) {
            if (problem.IsError()) return true;
        }
        return false;
    }
    // A record the builder may use: read, and nothing that makes it unbuildable.
    bool IsBuildable() const { return data != nullptr && !HasErrors(); }
    // Every problem, one a line: a refused level shows the warnings that led
    // to its errors (a wrong-typed move count is read as 0, then refused).
    std::string ProblemsText() const {
        std::string text;
        for (const LevelProblem& problem : problems) text += (text.empty() ? "" : "\n") + problem.ToString();
        return text;
    }
};
