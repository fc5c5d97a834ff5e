/*
 * Errors and warnings share one vector in the order reported, under the file name given at
 * construction.
 */
#pragma once
// Collects the problems of one level file while it is read and checked.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/level/LevelProblem.h"

class LevelProblemList {
public:
    explicit LevelProblemList(std::string file) : file_(std::move(file)) {}

    void Error(std::string_view keyPath, std::string message);
    void Warning(std::string_view keyPath, std::string message);

    bool HasErrors() const;
    const std::string& get_File() const { return file_; }
    const std::vector<LevelProblem>& get_Problems() const { return problems_; }
    // Moves the vector out, so call it last: afterwards the list is empty and HasErrors gives
    // false whatever was reported before.
    std::vector<LevelProblem> TakeProblems() { return std::move(problems_); }

private:
    void Add(LevelProblem::Severity severity, std::string_view keyPath, std::string message);

    std::string file_;
    std::vector<LevelProblem> problems_;
};
