#include "app/SimCommand.h"

#include <iostream>

#include "app/PlayArguments.h"
#include "game/play/PlaySession.h"
#include "game/play/Replay.h"

namespace app {

std::optional<SimOptions> parseSimArguments(const std::vector<std::string>& args, std::string& error) {
    SimOptions options;
    OptionWalker walker(args);
    std::string name;
    bool seedGiven = false;
    while (error.empty() && walker.next(name)) {
        if (name == "--level") {
            if (const auto v = walker.value(error)) options.level = parseLevelArgument(*v, error);
        } else if (name == "--seed") {
            if (const auto v = walker.value(error)) {
                if (const auto seed = parseSeedArgument(*v, error)) options.seed = *seed;
                seedGiven = true;
            }
        } else if (name == "--tap") {
            if (const auto v = walker.value(error)) {
                if (const auto tap = parseTapArgument(*v, error)) options.taps.push_back(*tap);
            }
        } else if (name == "--replay") {
            if (const auto v = walker.value(error)) {
                if (v->empty()) error = "--replay needs a replay file";
                options.replay = *v;
            }
        } else {
            error = "unknown sim option '" + walker.current() + "'";
        }
    }
    if (!error.empty()) return std::nullopt;
    if (!options.replay.empty() && (options.level || seedGiven || !options.taps.empty())) {
        error = "--replay plays a recorded game: it takes no --level, --seed or --tap";
    } else if (options.replay.empty() && !options.level) {
        error = "sim needs --level N|FILE (or --replay FILE)";
    }
    if (!error.empty()) return std::nullopt;
    return options;
}

namespace {

int fail(int status, const std::string& message) {
    std::cerr << "plimbo sim: " << message << "\n";
    return status;
}

}  // namespace

int runSimCommand(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<SimOptions> options = parseSimArguments(args, error);
    if (!options)
        return fail(2, error + "\nUsage: plimbo sim --level N|FILE [--seed S] [--tap X,Y ...] | --replay FILE");

    std::optional<SessionResult> result;
    if (!options->replay.empty()) {
        const std::optional<Replay> replay = Replay::Load(options->replay, error);
        if (!replay) return fail(1, error);
        result = PlaySession::PlayReplay(*replay, error);
    } else {
        result = PlaySession::Simulate(*options->level, options->seed, options->taps, error);
    }
    if (!result) return fail(1, error);
    std::cout << result->ToJson() << "\n";
    return 0;
}

}  // namespace app
