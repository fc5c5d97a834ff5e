/*
 * Declares the options of the game itself, refuses combinations that contradict each other and
 * starts the chosen run. Configure ties each option to a field of options_, Check looks at what no
 * single parser can see, and Run picks the demo, a replay, a headless level or the window game.
 * Run relies on Check having passed, and the language and host are set before a run function is
 * called.
 */
#include "app/PlayCommand.h"

#include "app/DemoRun.h"
#include "app/LevelRun.h"
#include "app/PlayArguments.h"
#include "app/PlayerProfile.h"
#include "game/bridge/DesktopHost.h"
#include "game/bridge/OrvBridge.h"
#include "game/services/GameServices.h"
#include "game/services/Localization.h"

namespace app {

// The defaults themselves live in PlayOptions; the help texts here repeat them (scale 0.5, frame
// 720x1440), so both must change together.
void PlayCommand::Configure(CLI::App& app) {
    app.description("Plays Plimbo in a window (or without one); without --level it opens level 1.");
    app.add_flag("--headless", options_.headless,
                 "run without a window (frames at a fixed 1/60 s, as fast as possible)");
    app.add_flag("--demo", options_.demo, "show the engine showcase instead of the game");
    addParsedOption(app, "--level", options_.level, parseLevelArgument,
                    "play a shipped level (a number, default 1) or a level file;\n"
                    "the game is saved as a replay in the data folder")
        ->type_name("N|FILE");
    addParsedOption(app, "--seed", options_.seed, parseSeedArgument,
                    "the random seed of --level (default: from the clock)")
        ->type_name("S");
    addParsedOption(app, "--replay", options_.replay, fileArgument("--replay", "a replay file"),
                    "play a recorded game in the window (the mouse and keys do nothing)")
        ->type_name("FILE");
    addParsedOption(app, "--trace", options_.trace, fileArgument("--trace", "a file name"),
                    "write every game event to FILE, one JSON line each (docs/trace.md)")
        ->type_name("FILE");
    // The lambda fits the five-argument parser to the two-argument form. The lower bound of 1
    // keeps 0 free to mean that no --frames was given, which Check depends on.
    addParsedOption(
        app, "--frames", options_.frames,
        [](const std::string& v, std::string& e) { return parseCountArgument("--frames", v, 1, kMaxFrames, e); },
        "run N frames, then exit")
        ->type_name("N");
    addParsedOption(app, "--screenshot", options_.screenshot, fileArgument("--screenshot", "a file name"),
                    "write the last frame as a PNG picture to FILE")
        ->type_name("FILE");
    addParsedOption(app, "--scale", options_.scale, parseScaleArgument,
                    "window size as a factor of the frame size (default 0.5)")
        ->type_name("S");
    addParsedOption(app, "--size", options_.frameSize, parseSizeArgument,
                    "frame size in pixels before scaling (default 720x1440)")
        ->type_name("WxH");
    // PrepareServices hands these numbers unchanged to changeLanguage, so they must match its
    // numbering.
    addParsedOption(app, "--lang", options_.language, choiceArgument<int>("--lang", {{"en", 0}, {"zh", 1}}),
                    "switch the texts to English or Chinese (kept as the player's choice)")
        ->type_name("en|zh");
    addParsedOption(
        app, "--host", options_.host,
        choiceArgument<HostChoice>("--host", {{"desktop", HostChoice::Desktop}, {"none", HostChoice::None}}),
        "who answers ads and analytics: the desktop stand-ins (default in a window)\n"
        "or none (every such feature off; default without a window)")
        ->type_name("desktop|none");
    app.footer(
        "Each command has its own --help, e.g. plimbo sim --help.\n"
        "Keys: Escape is the back key; in debug builds, 0 wins the level and 1 runs out of moves.");
}

// Answers the first problem found, or an empty text when the options fit together.
std::string PlayCommand::Check() const {
    // Nothing else would end a run without a window.
    if (options_.headless && options_.frames == 0) return "--headless needs --frames N";
    // Tests whether a seed was given, not its value, so --seed 0 without a level is refused as
    // well.
    if (options_.seed && !options_.level) return "--seed needs --level";
    if (!options_.replay.empty() && (options_.level || options_.seed || options_.demo))
        return "--replay plays a recorded game: it takes no --level, --seed or --demo";
    if (!options_.replay.empty() && options_.headless)
        return "--replay plays in the window; plimbo sim --replay FILE plays it headless";
    return {};
}

// Works on whichever services are current at the time of the call, so Run must install the
// player's own before calling it.
void PlayCommand::PrepareServices() const {
    GameServices& services = GameServices::current();
    if (options_.language) services.texts().changeLanguage(*options_.language);
    // A window run talks to the desktop host unless told otherwise; a run
    // without a window has none.
    const bool desktop = options_.host ? *options_.host == HostChoice::Desktop : !options_.headless;
    // An explicit --host wins in both directions: --headless --host desktop installs the host, and
    // --host none in a window installs nothing.
    if (desktop) services.setHost(std::make_unique<DesktopHost>(DesktopHost::DefaultAnalyticsFile()));
    OrvBridge::listenForHostReports();
}

int PlayCommand::Run() {
    // No PlayerProfile is made for these runs, so the level does not follow the player's progress:
    // headless without --level plays level 1.
    if (options_.demo || !options_.replay.empty() || options_.headless) {
        PrepareServices();
        // Tested first, so --demo wins when --level or --headless is given too. Check has already
        // refused it together with --replay.
        if (options_.demo) return runDemo(options_);
        if (!options_.replay.empty()) return runReplay(options_);
        return runLevel(options_, options_.level.value_or(LevelSource::Shipped(1)));
    }
    // The window game keeps the player's progress; until the map exists it
    // opens on the level the player is at.
    PlayerProfile player;
    // Must come after `player`, whose constructor makes its services the current ones; the other
    // way round, the language and host would go to different services. `player` owns those
    // services and has to live until runLevel returns.
    PrepareServices();
    // A given --level wins over the stored one; with the profile at level 12 and no --level, level
    // 12 opens.
    return runLevel(options_, options_.level.value_or(LevelSource::Shipped(player.profile().get_CurrentLevel())));
}

}  // namespace app
