/*
 * Turns the bot options into one timed batch of games and a printed report. The option callbacks
 * fill options_ while the line is parsed, Check then refuses a line without a level or a count,
 * and Run relies on that: it dereferences the level without testing it again. The report goes to
 * stdout and a failure to stderr.
 */
#include "app/BotCommand.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/PlayArguments.h"
#include "game/play/BotRunner.h"

namespace app {

void BotCommand::Configure(CLI::App& app) {
    app.description("play a level K times headless with a bot; prints how it went");
    app.footer(
        "Prints the win rate, the average moves left on a win, the average score and the simulated frames\n"
        "per second.");
    addParsedOption(app, "--level", options_.level, parseLevelArgument, "a shipped level (a number) or a level file")
        ->type_name("N|FILE");
    // addParsedOption calls its parser with the text and the error only, so the lambda supplies
    // the option's name and the limits 1 and kMaxBotGames.
    addParsedOption(
        app, "--games", options_.games,
        [](const std::string& v, std::string& e) { return parseCountArgument("--games", v, 1, kMaxBotGames, e); },
        "how many games to play")
        ->type_name("K");
    addParsedOption(app, "--seed", options_.seed, parseSeedArgument, "the seed of the first game (default 1)")
        ->type_name("S");
    addParsedOption(
        app, "--policy", options_.policy,
        [](const std::string& v, std::string& e) {
            const std::optional<BotPolicyKind> policy = ParseBotPolicy(v);
            if (!policy) e = "--policy is largest or random, not '" + v + "'";
            return policy;
        },
        "largest (tap the largest group) or random (default largest)")
        ->type_name("largest|random");
}

std::string BotCommand::Check() const {
    if (!options_.level) return "bot needs --level N|FILE";
    // 0 is the initial value and lies below the parser's lower limit, so it marks an option that
    // was not given.
    if (options_.games == 0) return "bot needs --games K";
    return {};
}

int BotCommand::Run() {
    const BotRunner runner(*options_.level, options_.policy);
    BotSummary summary;
    std::string error;
    // The steady clock does not jump when the system time is changed, so the measured time cannot
    // come out negative.
    const auto start = std::chrono::steady_clock::now();
    if (!runner.Play(options_.games, options_.seed, summary, error)) {
        std::cerr << "plimbo bot: " << error << "\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Avoids a division by zero when both clock readings are equal. For example, 1200 frames in
    // 0.5 s give 2400.
    const double fps = seconds > 0 ? static_cast<double>(summary.frames) / seconds : 0;
    std::printf("games: %d\n", summary.games);
    std::printf("win rate: %.1f%% (%d of %d)\n", summary.WinRate() * 100, summary.wins, summary.games);
    std::printf("average moves left on a win: %.2f\n", summary.AverageMovesLeftOnWin());
    std::printf("average score: %.1f\n", summary.AverageScore());
    if (summary.stuck > 0) std::printf("stuck games: %d\n", summary.stuck);
    std::printf("simulated frames per second: %.0f (%llu frames in %.2f s)\n", fps,
                static_cast<unsigned long long>(summary.frames), seconds);
    return 0;
}

}  // namespace app
