/*
 * Error and Warning both end in Add, which puts the list's file name on the problem and appends
 * it, so problems stay in the order they were found.
 */
#include "game/level/LevelProblemList.h"

#include <algorithm>

void LevelProblemList::Error(std::string_view keyPath, std::string message) {
    Add(LevelProblem::Severity::Error, keyPath, std::move(message));
}

void LevelProblemList::Warning(std::string_view keyPath, std::string message) {
    Add(LevelProblem::Severity::Warning, keyPath, std::move(message));
}

bool LevelProblemList::HasErrors() const {
    // Warnings alone give false, and so does an empty list.
    return std::any_of(problems_.begin(), problems_.end(), [](const LevelProblem& p) { return p.IsError(); });
}

void LevelProblemList::Add(LevelProblem::Severity severity, std::string_view keyPath, std::string message) {
    problems_.push_back(LevelProblem{severity, file_, std::string(keyPath), std::move(message)});
}
