#include "app/BotCommand.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/PlayArguments.h"
#include "game/play/BotRunner.h"

namespace app {

std::optional<BotOptions> parseBotArguments(const std::vector<std::string>& args, std::string& error) {
    BotOptions options;
    bool levelGiven = false;
    OptionWalker walker(args);
    std::string name;
    while (error.empty() && walker.next(name)) {
        if (name == "--level") {
            if (const auto v = walker.value(error)) {
                if (const auto level = parseLevelArgument(*v, error)) {
                    options.level = *level;
                    levelGiven = true;
                }
            }
        } else if (name == "--games") {
            if (const auto v = walker.value(error)) {
                if (const auto n = parseCountArgument("--games", *v, 1, kMaxBotGames, error)) options.games = *n;
            }
        } else if (name == "--seed") {
            if (const auto v = walker.value(error)) {
                if (const auto seed = parseSeedArgument(*v, error)) options.seed = *seed;
            }
        } else if (name == "--policy") {
            if (const auto v = walker.value(error)) {
                if (const auto policy = ParseBotPolicy(*v))
                    options.policy = *policy;
                else
                    error = "--policy is largest or random, not '" + *v + "'";
            }
        } else {
            error = "unknown bot option '" + walker.current() + "'";
        }
    }
    if (error.empty() && !levelGiven) error = "bot needs --level N|FILE";
    if (error.empty() && options.games == 0) error = "bot needs --games K";
    if (!error.empty()) return std::nullopt;
    return options;
}

int runBotCommand(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<BotOptions> options = parseBotArguments(args, error);
    if (!options) {
        std::cerr << "plimbo bot: " << error
                  << "\nUsage: plimbo bot --level N|FILE --games K [--seed S] [--policy largest|random]\n";
        return 2;
    }
    const BotRunner runner(options->level, options->policy);
    BotSummary summary;
    const auto start = std::chrono::steady_clock::now();
    if (!runner.Play(options->games, options->seed, summary, error)) {
        std::cerr << "plimbo bot: " << error << "\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
