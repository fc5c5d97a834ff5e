// The desktop program: parses the command line and hands over to the
// command asked for. New commands get a case here and their own file.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelCheckCommand.h"
#include "app/PlayCommand.h"
#include "engine/platform/FileUtils.h"

int main(int argc, char** argv) {
    const app::CommandLine line = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::cerr << "plimbo: " << line.error << "\nTry 'plimbo --help' for the options.\n";
        return 2;
    }
    // "res/" beside the program when installed, "../res/" in a build tree
    // (<build>/app/plimbo next to <build>/res).
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.addSearchPath("res/");
    if (const std::string& exe = files.getExecutableDir(); !exe.empty()) files.addSearchPath(exe + "../res/");

    switch (line.command) {
        case app::Command::Help: std::cout << app::usageText(); return 0;
        case app::Command::LevelCheck: return runLevelCheckCommand(line.paths);
        case app::Command::Play: return app::runPlayCommand(line);
    }
    return 0;
}
