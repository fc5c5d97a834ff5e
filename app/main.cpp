// The desktop program: parses the command line and hands over to the
// command asked for. New commands get a case here and their own file.
#include <iostream>
#include <string>
#include <vector>

#include "app/BotCommand.h"
#include "app/CommandLine.h"
#include "app/LevelCheckCommand.h"
#include "app/LevelCommand.h"
#include "app/PlayCommand.h"
#include "app/SimCommand.h"
#include "engine/platform/FileUtils.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // "res/" beside the program when installed, "../res/" in a build tree
    // (<build>/app/plimbo next to <build>/res).
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.addSearchPath("res/");
    if (const std::string& exe = files.getExecutableDir(); !exe.empty()) files.addSearchPath(exe + "../res/");

    // The headless play commands read their own options.
    if (!args.empty() && (args[0] == "sim" || args[0] == "bot")) {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        return args[0] == "sim" ? app::runSimCommand(rest) : app::runBotCommand(rest);
    }

    const app::CommandLine line = app::parseCommandLine(args);
    if (!line.error.empty()) {
        std::cerr << "plimbo: " << line.error << "\nTry 'plimbo --help' for the options.\n";
        return 2;
    }

    switch (line.command) {
        case app::Command::Help: std::cout << app::usageText(); return 0;
        case app::Command::LevelCheck: return runLevelCheckCommand(line.paths);
        case app::Command::Play: {
            if (line.demo) return app::runPlayCommand(line);
            // Until the map exists, the game opens on the first level.
            app::CommandLine play = line;
            if (play.level.empty()) play.level = "1";
            return app::runLevelCommand(play);
        }
    }
    return 0;
}
