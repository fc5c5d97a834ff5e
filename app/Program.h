#pragma once
// The program's command tree: the game's own options at the root and one
// sub-command per word ("sim", "bot", "level check", ...), each with its
// own --help. Parses a command line, reports what is wrong with it (exit 2,
// nothing run) and runs the command it names.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Command.h"

namespace app {

class Program {
public:
    Program();

    CLI::App& Root() { return root_; }
    // The root's own command (the game).
    void SetRootCommand(std::unique_ptr<Command> command);
    // A command under `parent`; answers its CLI::App, a parent for deeper words.
    CLI::App& Add(CLI::App& parent, const std::string& name, std::unique_ptr<Command> command);
    // A word that only groups commands ("level" of "level check").
    CLI::App& AddGroup(CLI::App& parent, const std::string& name, const std::string& description);

    // Parses `args` (without the program name) and runs what they ask for.
    int Run(const std::vector<std::string>& args);

private:
    // The deepest sub-command the line chose.
    CLI::App& Chosen();
    // "plimbo sim: <message>" and a pointer to the help; exit status 2.
    int Refuse(const CLI::App& app, const std::string& message) const;
    // The line's first word the chosen command did not know, said plainly.
    std::string UnknownArgument(const CLI::App& app) const;

    CLI::App root_;
    std::map<const CLI::App*, std::unique_ptr<Command>> commands_;
};

}  // namespace app
