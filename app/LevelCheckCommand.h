#pragma once
// "plimbo level check FILE_OR_FOLDER...": prints every problem of every
// level file, one a line, and answers the exit code (0 only when no file
// has an error).
#include <string>
#include <vector>

int runLevelCheckCommand(const std::vector<std::string>& paths);
