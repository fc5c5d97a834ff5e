// Whole games of the 9 x 9 level 9 played headless by the largest-group
// bot: every frame runs the same game code a window runs, only without
// drawing. Reports simulated frames and bot taps per second; the goal is
// at least 60 000 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "game/play/BotRunner.h"

namespace {

void UseBuiltResources() {
    static const bool added = [] {
        engine::FileUtils::getInstance().addSearchPath(std::string(PLIMBO_RES_DIR) + "/");
        return true;
    }();
    (void)added;
}

void BM_BotPlaysLevel9(benchmark::State& state) {
    UseBuiltResources();
    const BotRunner runner(LevelSource::Shipped(9), BotPolicyKind::Largest);
    uint32_t seed = 1;
    uint64_t frames = 0, taps = 0, wins = 0, games = 0;
    for (auto _ : state) {
        BotGame game;
        std::string error;
        if (!runner.PlayOne(seed++, game, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        frames += game.frames;
        taps += static_cast<uint64_t>(game.taps);
        wins += game.won ? 1 : 0;
        ++games;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["taps_per_second"] = benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kIsRate);
    state.counters["frames_per_game"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(games));
    state.counters["win_rate"] = benchmark::Counter(static_cast<double>(wins) / static_cast<double>(games));
}
BENCHMARK(BM_BotPlaysLevel9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
