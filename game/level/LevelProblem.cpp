/*
 * Joins the fields of one problem into a single report line for the designer.
 */
#include "game/level/LevelProblem.h"

std::string LevelProblem::ToString() const {
    std::string line = file;
    line += severity == Severity::Error ? ": error: " : ": warning: ";
    if (!keyPath.empty()) {
        line += keyPath;
        line += ": ";
    }
    line += message;
    return line;
}
