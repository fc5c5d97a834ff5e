// The worst combo cascade: a double disco ball in the middle of a full 9 x 9
// board of cubes and power-ups (every third cell a rocket, bomb or disco
// ball), headless, with gravity on, from the firing until the board is
// still. Reported per run: the heaviest single frame and the whole cascade
// (game-thread time of every frame added up), both in microseconds, and
// the number of frames it took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/IGoalPanel.h"
#include "game/board/TapListener.h"
#include "game/board/TiledEditorId.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/powerups/DoubleDiscoBallItem.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/support/HeadlessGame.h"

namespace {

constexpr int kSize = 9;
// Cap on the frames of one run, so a board that keeps moving ends in an error instead of an
// endless loop.
constexpr int kMaxFrames = 3000;

// Goal panel without a display: lookups give fixed values and the goal effects and count updates
// do nothing.
class NoPanel : public IGoalPanel {
public:
    int getGoalIdx(ItemType) const override { return -1; }
    engine::Vec2 getGoalIconPos(int) const override { return {}; }
    float getGoalIconScale(int) const override { return 1.f; }
    void playGoalFx(int) override {}
    void updateGoalCount(int, int) override {}
};

// One headless level with the board already built.
struct Board {
    // Order matters: the stage supplies the node and level the grid is made with and the builder
    // that Fill uses, so it comes first.
    Board() {
        app = std::make_unique<engine::HeadlessApp>();
        SoundManager::setEffectPlayer([](const std::string&) {});

        stage = HeadlessGame::NewStage(&panel);
        stage.level->AddGoal(Goal("duckgoal", 1));
        app->step();

        grid = HeadlessGame::NewGrid(stage.boardNode.get(), stage.level.get(), kSize, kSize,
                                     [](int, int) { return true; });
        for (Cell* cell : grid->WalkOnExistings()) Fill(cell);

        updater = engine::Node::create();
        conex::cnxFlowManager::scheduleUpdater(*updater);
        FallManager::getInstance().SceneReloadedSetups();
        updater->schedule([](float) { FallManager::getInstance().Update(); }, "fallUpdate");
    }

    // This body runs before the members are destroyed, so the updater node still exists when the
    // flow manager lets go of it, and the app is still there when the Director is reset.
    ~Board() {
        conex::cnxFlowManager::cleanUp(updater.get());
        grid.reset();  // its cells use the level's parts while they go
        SoundManager::setEffectPlayer(nullptr);
        engine::Director::getInstance().reset();
    }

    // The index runs from 0 to 80. The centre, 4 * 9 + 4 = 40, is tested first, because 40 % 3 = 1
    // would otherwise make it a plain cube.
    void Fill(Cell* cell) {
        const int index = cell->X * kSize + cell->Y;
        if (cell->X == kSize / 2 && cell->Y == kSize / 2) {
            Place(cell, stage.builder->CreateItem(ItemDescription(ItemType::DoubleDiscoBall)));
            return;
        }
        // A column adds 9, a multiple of 3, so this picks the cells with Y = 0, 3 or 6: 27 of the
        // 81.
        if (index % 3 == 0) {
            static const ItemDescription kinds[] = {ItemDescription(ItemType::Rocket, TiledEditorIds::HorizontalRocket),
                                                    ItemDescription(ItemType::Bomb),
                                                    ItemDescription(ItemType::Rocket, TiledEditorIds::VerticalRocket),
                                                    ItemDescription(ItemType::DiscoBall, 85)};
            // Dividing by 3 numbers the power-up cells in sequence, so the four kinds take turns:
            // index 3 gives 1, the bomb, and index 12 gives 4 % 4 = 0, the horizontal rocket.
            Place(cell, stage.builder->CreateItem(kinds[(index / 3) % 4]));
            return;
        }
        // Multiples of 3 never get here, so index % 6 is 1, 2, 4 or 5 and the cubes use four match
        // types.
        stage.builder->CreateItemAtCell(MatchTypeAsItemType(static_cast<MatchType>(index % 6)), cell);
    }

    // CreateItem is not told the cell, so the item is attached and its sprite positioned here.
    // Cubes skip this, as CreateItemAtCell takes the cell.
    void Place(Cell* cell, const engine::Ptr<Item>& item) {
        cell->set_CurrentItem(item.get());
        stage.builder->setCellItemSpritePosition(cell, item.get());
    }

    // All four tests are needed: one source of movement can be quiet while another still has work
    // waiting.
    bool Still() const {
        const FallManager& falls = FallManager::getInstance();
        return conex::cnxFlowManager::isIdle() && !falls.AreThereActiveAnimations() &&
               falls.get_WaitingFallBlockers() == 0 && TapListener::get_BlockRequests() == 0;
    }

    // Members go in reverse order: the stage was given the panel's address, so the panel is
    // declared before it, and the app outlives them all.
    std::unique_ptr<engine::HeadlessApp> app;
    NoPanel panel;
    HeadlessGame::Stage stage;
    engine::Ptr<engine::Node> updater;
    std::unique_ptr<Grid> grid;
};

void BM_DoubleDiscoOnAFullBoard(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double heaviestUs = 0;
    double cascadeUs = 0;
    double frames = 0;
    int runs = 0;
    for (auto _ : state) {
        // Building the board stays out of the benchmark's own time.
        state.PauseTiming();
        auto board = std::make_unique<Board>();
        Cell* centre = board->grid->GetCell(kSize / 2, kSize / 2);
        state.ResumeTiming();

        double heaviest = 0;
        double total = 0;
        int count = 0;
        auto start = Clock::now();
        // The firing counts towards the total but not as a frame, so it cannot become the heaviest
        // frame.
        board->grid->ExplodeCell(centre, nullptr);
        total += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        while (!board->Still() && count < kMaxFrames) {
            start = Clock::now();
            board->app->step();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            heaviest = std::max(heaviest, us);
            total += us;
            ++count;
        }
        if (count >= kMaxFrames) state.SkipWithError("the cascade never came to rest");

        state.PauseTiming();
        // Destroyed by hand while the timer is paused; left to the end of the scope, the teardown
        // would be timed.
        board.reset();
        state.ResumeTiming();
        heaviestUs += heaviest;
        cascadeUs += total;
        frames += count;
        ++runs;
    }
    if (runs == 0) return;
    // The mean of each run's peak, not the peak over all runs: peaks of 300 and 500 report 400.
    state.counters["heaviest_frame_us"] = heaviestUs / runs;
    state.counters["cascade_us"] = cascadeUs / runs;
    state.counters["frames"] = frames / runs;
}

}  // namespace

BENCHMARK(BM_DoubleDiscoOnAFullBoard)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
