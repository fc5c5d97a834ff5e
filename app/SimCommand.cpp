#include "app/SimCommand.h"

#include <iostream>

#include "app/PlayArguments.h"
#include "game/play/PlaySession.h"
#include "game/play/Replay.h"

namespace app {

void SimCommand::Configure(CLI::App& app) {
    app.description("replay taps (or a recorded game) headless; prints the end as JSON");
    app.footer(
        "The end is one JSON object: state, moves_left, score, frames, goals, board (rows top first) and\n"
        "rejected_taps. The same arguments always give the same output.");
    addParsedOption(app, "--level", options_.level, parseLevelArgument, "a shipped level (a number) or a level file")
        ->type_name("N|FILE");
    addParsedOption(app, "--seed", options_.seed, parseSeedArgument, "the random seed (default 1)")->type_name("S");
    app.add_option_function<std::string>(
           "--tap",
           [this](const std::string& text) {
               std::string error;
               const auto tap = parseTapArgument(text, error);
               if (!tap) throw CLI::ValidationError(error);
               options_.taps.push_back(*tap);
           },
           "tap the cell in column X (from the left) and row Y (from the bottom), both from 0; repeatable")
        ->type_name("X,Y")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    addParsedOption(
        app, "--replay", options_.replay,
        [](const std::string& v, std::string& e) -> std::optional<std::string> {
            if (v.empty()) e = "--replay needs a replay file";
            return v.empty() ? std::nullopt : std::optional(v);
        },
        "play a recorded game back instead (no --level, --seed or --tap)")
        ->type_name("FILE");
}

std::string SimCommand::Check() const {
    if (!options_.replay.empty() && (options_.level || options_.seed || !options_.taps.empty()))
        return "--replay plays a recorded game: it takes no --level, --seed or --tap";
    if (options_.replay.empty() && !options_.level) return "sim needs --level N|FILE (or --replay FILE)";
    return {};
}

int SimCommand::Run() {
    std::string error;
    std::optional<SessionResult> result;
    if (!options_.replay.empty()) {
        if (const std::optional<Replay> replay = Replay::Load(options_.replay, error))
            result = PlaySession::PlayReplay(*replay, error);
    } else {
        result = PlaySession::Simulate(*options_.level, options_.seed.value_or(1), options_.taps, error);
    }
    if (!result) {
        std::cerr << "plimbo sim: " << error << "\n";
        return 1;
    }
    std::cout << result->ToJson() << "\n";
    return 0;
}

}  // namespace app
