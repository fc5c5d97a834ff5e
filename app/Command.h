#pragma once
// One command of the program: the game itself at the root, or a word such
// as "sim" or "level check". Each command is one class in its own file; it
// declares its options on the CLI::App the program gives it, checks what
// single options cannot (combinations), and runs. Adding a command is its
// file pair and one line in main.cpp; adding an option is one line in the
// command's Configure.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <utility>

namespace app {

class Command {
public:
    virtual ~Command() = default;

    // Declares the description and the options on `app`.
    virtual void Configure(CLI::App& app) = 0;
    // After parsing: empty when the options go together, else why not.
    virtual std::string Check() const { return {}; }
    // Runs the command; answers the exit status.
    virtual int Run() = 0;
};

// An option whose value `parse(text, error)` turns into a T (none, with
// `error` set, for a bad value): the message names the option and the value.
template <class T, class Parse>
CLI::Option* addParsedOption(CLI::App& app, const std::string& name, T& target, Parse parse,
                             const std::string& description) {
    return app.add_option_function<std::string>(
        name,
        [&target, parse](const std::string& text) {
            std::string error;
            auto value = parse(text, error);
            if (!value) throw CLI::ValidationError(error);
            target = std::move(*value);
        },
        description);
}

}  // namespace app
