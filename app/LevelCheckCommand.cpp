#include "app/LevelCheckCommand.h"

#include <iostream>

#include "game/level/LevelChecker.h"

int runLevelCheckCommand(const std::vector<std::string>& paths) {
    LevelChecker checker(std::cout);
    const int status = checker.CheckPaths(paths);
    std::cout.flush();
    return status;
}
