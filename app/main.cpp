// The desktop program: its commands, one line each, and the resource
// folders they read from.
#include <memory>
#include <string>
#include <vector>

#include "app/BotCommand.h"
#include "app/LevelCheckCommand.h"
#include "app/PlayCommand.h"
#include "app/ProfileCommand.h"
#include "app/ProfileResetCommand.h"
#include "app/ProfileSetCommand.h"
#include "app/Program.h"
#include "app/SimCommand.h"
#include "engine/platform/FileUtils.h"

int main(int argc, char** argv) {
    // "res/" beside the program when installed, "../res/" in a build tree
    // (<build>/app/plimbo next to <build>/res).
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.addSearchPath("res/");
    if (const std::string& exe = files.getExecutableDir(); !exe.empty()) files.addSearchPath(exe + "../res/");

    app::Program program;
    program.SetRootCommand(std::make_unique<app::PlayCommand>());
    program.Add(program.Root(), "sim", std::make_unique<app::SimCommand>());
    program.Add(program.Root(), "bot", std::make_unique<app::BotCommand>());
    CLI::App& profile = program.Add(program.Root(), "profile", std::make_unique<app::ProfileCommand>());
    program.Add(profile, "reset", std::make_unique<app::ProfileResetCommand>());
    program.Add(profile, "set", std::make_unique<app::ProfileSetCommand>());
    CLI::App& level = program.AddGroup(program.Root(), "level", "level files (level check PATH...)");
    program.Add(level, "check", std::make_unique<app::LevelCheckCommand>());
    return program.Run(std::vector<std::string>(argv + 1, argv + argc));
}
