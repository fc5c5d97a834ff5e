/*
 * Hands the paths gathered by the option parser to a LevelChecker that writes to stdout, and
 * answers with the checker's own status.
 */
#include "app/LevelCheckCommand.h"

#include <iostream>

#include "game/level/LevelChecker.h"

namespace app {

void LevelCheckCommand::Configure(CLI::App& app) {
    app.description("check level files (or folders of them) as the game reads them");
    app.footer(
        "Prints every problem, one a line (file: severity: key path: message), and exits 1 if any file has\n"
        "an error. The level format is in docs/levels.md.");
    app.add_option("PATH", paths_, "level files, or folders searched for them")->type_name("");
}

std::string LevelCheckCommand::Check() const {
    // PATH is not declared as required, so an empty list gets this far and is refused here.
    return paths_.empty() ? "level check needs at least one level file or folder" : std::string();
}

int LevelCheckCommand::Run() {
    LevelChecker checker(std::cout);
    const int status = checker.CheckPaths(paths_);
    std::cout.flush();
    return status;
}

}  // namespace app
