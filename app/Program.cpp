/*
 * Keeps a tree of CLI11 apps and a map from each app to its command, and takes a command line from
 * raw words to a running command. The tree has to be built before Run is called. Parsing lets
 * unknown words through; Run then refuses leftovers, game options placed before a sub-command, and
 * a group named without a command, in that order. Only after that does the chosen command check
 * its options and run.
 */
#include "app/Program.h"

#include <iostream>

namespace app {

namespace {

// "sim", "level check": the words after "plimbo".
std::string WordsOf(const CLI::App& app) {
    // Climbs from the app towards the root and puts each name in front: "check", then "level
    // check". The root has no parent and adds nothing, so it gives an empty text.
    std::string words;
    for (const CLI::App* at = &app; at->get_parent() != nullptr; at = at->get_parent())
        words = at->get_name() + (words.empty() ? "" : " " + words);
    return words;
}

std::string NamesOf(CLI::App& group) {
    std::string names;
    // With a filter, CLI11 lists the defined sub-commands; without one, as in Chosen, it lists
    // just those found on the command line.
    for (const CLI::App* sub : group.get_subcommands([](CLI::App*) { return true; }))
        names += (names.empty() ? "" : ", ") + sub->get_name();
    return names;
}

// CLI11 says "--frames: 1 required TEXT missing"; the player reads "option
// --frames needs a value".
std::string PlainParseError(const CLI::ParseError& error) {
    const std::string what = error.what();
    const size_t colon = what.find(": ");
    // Only a mismatch whose text ends in "missing" is reworded; other errors keep CLI11's own
    // words.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && colon != std::string::npos &&
        what.rfind("missing") == what.size() - 7)
        return "option " + what.substr(0, colon) + " needs a value";
    return what;
}

}  // namespace

// Extras are allowed so that unknown words reach UnknownArgument. At most one sub-command per
// level gives Chosen a single path to follow.
Program::Program() : root_("", "plimbo") {
    root_.get_formatter()->column_width(26);
    root_.allow_extras();
    root_.require_subcommand(0, 1);
}

void Program::SetRootCommand(std::unique_ptr<Command> command) {
    // Configure must run before the move, which leaves `command` null.
    command->Configure(root_);
    commands_[&root_] = std::move(command);
}

CLI::App& Program::Add(CLI::App& parent, const std::string& name, std::unique_ptr<Command> command) {
    CLI::App& app = *parent.add_subcommand(name);
    // Cleared before Configure, which may set a footer of its own.
    app.footer("");  // the game's footer is the game's
    app.allow_extras();
    app.require_subcommand(0, 1);
    command->Configure(app);
    commands_[&app] = std::move(command);
    return app;
}

// Leaves no entry in commands_; that absence is how Run and UnknownArgument recognise a group.
CLI::App& Program::AddGroup(CLI::App& parent, const std::string& name, const std::string& description) {
    CLI::App& app = *parent.add_subcommand(name, description);
    app.footer("");
    app.allow_extras();
    app.require_subcommand(0, 1);
    return app;
}

CLI::App& Program::Chosen() {
    CLI::App* app = &root_;
    while (!app->get_subcommands().empty()) app = app->get_subcommands().front();
    return *app;
}

int Program::Refuse(const CLI::App& app, const std::string& message) const {
    const std::string words = WordsOf(app);
    const std::string name = words.empty() ? "plimbo" : "plimbo " + words;
    std::cerr << name << ": " << message << "\nTry '" << name << " --help' for the options.\n";
    return 2;
}

// Needs at least one leftover word in `app`; Run tests this before calling.
std::string Program::UnknownArgument(const CLI::App& app) const {
    const std::string arg = app.remaining().front();
    const std::string words = WordsOf(app);
    const std::string of = words.empty() ? "" : words + " ";
    if (commands_.count(&app) == 0) return "unknown " + of + "command '" + arg + "'";
    // A lone "-" is too short to count as an option and is reported as an argument.
    if (arg.size() > 1 && arg[0] == '-') return "unknown " + of + "option '" + arg + "'";
    return "unexpected " + of + "argument '" + arg + "'";
}

int Program::Run(const std::vector<std::string>& args) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads from the back
    // CallForHelp is itself a ParseError, so its handler has to stand first; otherwise --help
    // would be refused as a mistake.
    try {
        root_.parse(reversed);
    } catch (const CLI::CallForHelp& help) { return root_.exit(help); } catch (const CLI::ParseError& error) {
        return Refuse(Chosen(), PlainParseError(error));
    }
    CLI::App& chosen = Chosen();
    // Leftovers are kept per app, so every level up to the root is looked at, the deepest first.
    for (CLI::App* app = &chosen; app != nullptr; app = app->get_parent()) {
        if (!app->remaining().empty()) return Refuse(*app, UnknownArgument(*app));
    }
    // For example, "plimbo --seed 3 sim" sets the game's seed and not the one of sim, so it is
    // refused instead of being ignored.
    if (&chosen != &root_) {
        for (const CLI::Option* option : root_.get_options()) {
            if (option->count() > 0)
                return Refuse(chosen,
                              option->get_name() + " is an option of the game itself, not of " + WordsOf(chosen));
        }
    }
    const auto command = commands_.find(&chosen);
    if (command == commands_.end()) return Refuse(chosen, WordsOf(chosen) + " needs a command: " + NamesOf(chosen));
    // A problem found here ends with status 2 before the command has done anything.
    if (const std::string problem = command->second->Check(); !problem.empty()) return Refuse(chosen, problem);
    return command->second->Run();
}

}  // namespace app
