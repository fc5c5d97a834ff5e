/*
 * Plays taps and booster presses, or a recorded game, without a window and prints the end as JSON.
 * Configure collects --tap and --booster in one shared list, which keeps their order. Run sets up
 * services of its own, then fills the profile, takes the pre-level items and opens the trace
 * before the game starts. The JSON goes to standard output only on success; warnings and errors go
 * to standard error.
 */
#include "app/SimCommand.h"

#include <charconv>
#include <iostream>
#include <memory>

#include "app/PlayArguments.h"
#include "game/boosters/BoosterKind.h"
#include "game/play/PlaySession.h"
#include "game/play/Replay.h"
#include "game/play/TraceWriter.h"
#include "game/services/GameServices.h"
#include "game/services/ProfileFields.h"

namespace app {

void SimCommand::Configure(CLI::App& app) {
    app.description("replay taps (or a recorded game) headless; prints the end as JSON");
    app.footer(
        "The end is one JSON object: state, moves_left, score, frames, goals, board (rows top first),\n"
        "rejected_taps, inventory (the stock at the end) and coins. --booster and --tap run in the order\n"
        "given. The same arguments always give the same output.");
    addParsedOption(app, "--level", options_.level, parseLevelArgument, "a shipped level (a number) or a level file")
        ->type_name("N|FILE");
    addParsedOption(app, "--seed", options_.seed, parseSeedArgument, "the random seed (default 1)")->type_name("S");
    // trigger_on_parse runs the callback at each occurrence, while the line is being read.
    // Otherwise CLI11 would handle one option's values together, and the order between taps and
    // boosters would be lost: "--tap 1,1 --booster hammer --tap 2,2" must give tap, press, tap.
    // allow_extra_args(false) limits each --tap to one value.
    app.add_option_function<std::string>(
           "--tap",
           [this](const std::string& text) {
               std::string error;
               const auto tap = parseTapArgument(text, error);
               // ValidationError is a CLI11 parse error, so Program::Run catches it and answers
               // with status 2.
               if (!tap) throw CLI::ValidationError(error);
               options_.inputs.push_back(SimInput::Tap(tap->first, tap->second));
           },
           "tap the cell in column X (from the left) and row Y (from the bottom), both from 0; repeatable")
        ->type_name("X,Y")
        ->trigger_on_parse()
        ->allow_extra_args(false);
    // Feeds the same list as --tap and needs the same two settings, for the same reasons.
    app.add_option_function<std::string>(
           "--booster",
           [this](const std::string& name) {
               const BoosterKind* kind = BoosterKind::Named(name);
               if (!kind)
                   throw CLI::ValidationError("--booster: no booster named '" + name + "' (" +
                                              std::string(BoosterKind::NameList()) + ")");
               options_.inputs.push_back(SimInput::Press(kind->type));
           },
           "press the booster's button in the booster bar (the next --tap uses it; pressing it again\n"
           "disarms it); repeatable")
        ->type_name("hammer|glove|anvil|dice")
        ->trigger_on_parse()
        ->allow_extra_args(false);
    addParsedOption(app, "--replay", options_.replay, fileArgument("--replay", "a replay file"),
                    "play a recorded game back instead (no --level, --seed or --tap)")
        ->type_name("FILE");
    addParsedOption(app, "--profile", options_.profile, fileArgument("--profile", "a profile file"),
                    "start from this profile: a settings file or the JSON of 'plimbo profile' (default: a fresh\n"
                    "profile); the file is only read")
        ->type_name("FILE");
    // Has a parser of its own because seconds are kept in 64 bits, while parseCountArgument
    // answers an int. from_chars reads "-5" as a number, so the sign is refused by the test for
    // values below 0.
    addParsedOption(
        app, "--clock", options_.clock,
        [](const std::string& v, std::string& e) -> std::optional<int64_t> {
            int64_t seconds = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty() || seconds < 0) {
                e = "--clock needs whole seconds since 1970 (from 0), not '" + v + "'";
                return std::nullopt;
            }
            return seconds;
        },
        "the wall clock at the start, seconds since 1970 (default 0): lives and the daily bonus\n"
        "follow it")
        ->type_name("SECONDS");
    addParsedOption(
        app, "--pre", options_.preLevelItems,
        [](const std::string& v, std::string& e) { return ParsePreLevelItems(v, e); },
        "pre-level power-ups chosen before the level, placed on the board and taken from the stock")
        ->type_name("rocket,bomb,disco");
    addParsedOption(app, "--trace", options_.trace, fileArgument("--trace", "a file name"),
                    "write every game event to FILE, one JSON line each (docs/trace.md)")
        ->type_name("FILE");
}

std::string SimCommand::Check() const {
    // The optional fields are tested for presence, so even --clock 0 is refused beside --replay.
    // --profile and --trace remain allowed with it.
    if (!options_.replay.empty() &&
        (options_.level || options_.seed || !options_.inputs.empty() || options_.clock || options_.preLevelItems))
        return "--replay plays a recorded game: it takes no --level, --seed, --tap, --booster, --clock or --pre";
    if (options_.replay.empty() && !options_.level) return "sim needs --level N|FILE (or --replay FILE)";
    return {};
}

int SimCommand::Run() {
    std::string error;
    // A game of its own: the profile lives in memory only.
    GameServices services;
    // Declared after `services`, so it is destroyed before the services it refers to.
    const GameServices::Scope scope(services);
    // Starts from a given time, or 0, and not from the machine's clock; the promise of the same
    // output for the same arguments needs this.
    services.setClock(std::make_unique<SetClock>(options_.clock.value_or(0)));
    GameManager& profile = services.profile();
    // The profile is opened first and then filled from the file, if one is named. Without
    // --profile the game starts from what openInMemory sets up.
    profile.openInMemory();
    if (!options_.profile.empty() && !ProfileFields::ReadFile(profile, options_.profile, error)) {
        std::cerr << "plimbo sim: " << error << "\n";
        return 1;
    }
    if (options_.preLevelItems) {
        profile.set_PreLevelSelection(*options_.preLevelItems);
        // Reads the selection back to see which requested bits were not kept. Asking for 5 and
        // reading back 1 gives 5 & ~1 = 4, so the item of bit 4 is reported. With several missing,
        // only the first is named.
        const int missing = *options_.preLevelItems & ~profile.get_PreLevelSelection();
        if (missing != 0) {
            std::cerr << "plimbo sim: --pre: none in stock: " << PreLevelItemNames(missing).front() << "\n";
            return 1;
        }
    }
    std::unique_ptr<TraceWriter> trace;
    // Opened after the profile and stock checks, so a refusal there returns before this file is
    // touched, and before the game, so that its events have somewhere to go.
    if (!options_.trace.empty() && !(trace = TraceWriter::Open(options_.trace, error))) {
        std::cerr << "plimbo sim: " << error << "\n";
        return 1;
    }
    std::optional<SessionResult> result;
    if (!options_.replay.empty()) {
        // A replay that cannot be loaded leaves `result` empty and falls through to the shared
        // error exit below; warnings alone do not stop it.
        if (const std::optional<Replay> replay = Replay::Load(options_.replay, error)) {
            for (const std::string& warning : replay->warnings) std::cerr << "plimbo sim: warning: " << warning << "\n";
            result = PlaySession::PlayReplay(*replay, error);
        }
    } else {
        // Check guarantees a level when there is no replay, which makes the dereference valid. The
        // seed defaults to a fixed 1, not the clock, so runs can be repeated.
        result = PlaySession::SimulateInputs(*options_.level, options_.seed.value_or(1), options_.inputs, error);
    }
    // A trace that fails to close discards even a finished game: no JSON is printed and the status
    // is 1.
    if (trace && !trace->Close(error)) result.reset();
    if (!result) {
        std::cerr << "plimbo sim: " << error << "\n";
        return 1;
    }
    std::cout << result->ToJson() << "\n";
    return 0;
}

}  // namespace app
