// Flood fills run on every tap and several times a second for hints, so
// after warm-up they must not touch the heap. Every allocation of the
// process is counted here and reported per iteration.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/MatchFinder.h"
#include "game/board/MatchGroup.h"
#include "game/board/SolidColorItem.h"
#include "game/board/SpriteBasedItem.h"

namespace {
std::atomic<long> allocations{0};
}

// Replacing the global operators pairs our new with free by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A rocket for the random board; the finder only asks its kind.
class BenchRocket : public SpriteBasedItem {
public:
    ItemType GetItemType() override { return ItemType::Rocket; }
    bool IsSpecialItem() override { return true; }
};

// A 9 x 9 board; kindAt(x, y) gives each cell's item (None for empty).
template <class KindAt>
std::unique_ptr<Grid> MakeBoard(KindAt kindAt) {
    Grid::Columns columns(9);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            auto cell = std::make_unique<Cell>();
            cell->X = x;
            cell->Y = y;
            cell->exists = true;
            columns[static_cast<size_t>(x)].push_back(std::move(cell));
        }
    }
    auto grid = std::make_unique<Grid>(std::move(columns));
    grid->LinkCells();
    for (Cell* cell : grid->get_ExistingCells()) {
        ItemType kind = kindAt(cell->X, cell->Y);
        if (kind == ItemType::None) continue;
        engine::Ptr<Item> item;
        if (kind == ItemType::Rocket) {
            item = engine::make<BenchRocket>();
        } else {
            auto cube = engine::make<SolidColorItem>();
            cube->SetupItem(kind);
            item = cube;
        }
        item->AfterPoolInit();
        cell->set_CurrentItem(item.get());
    }
    return grid;
}

// Reads the count before touching the counters map, whose insert allocates.
void ReportAllocations(benchmark::State& state, long before) {
    const long made = allocations.load() - before;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

// The worst tap: one colour over the whole board, all 81 cubes in the group.
void BM_GetSingleMatch_OneColour(benchmark::State& state) {
    auto grid = MakeBoard([](int, int) { return ItemType::SolidRed; });
    Cell* tapped = grid->GetCell(4, 4);
    grid->matchFinder->GetSingleMatch(tapped);  // warm-up: the pool gets its group
    long before = allocations.load();
    for (auto _ : state) {
        MatchGroupPtr group = grid->matchFinder->GetSingleMatch(tapped);
        benchmark::DoNotOptimize(group->Size);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_GetSingleMatch_OneColour);

// The hint scan on a mixed board: six colours, a few rockets and holes of
// empty cells, from a fixed seed.
void BM_PopulateAllMatches_Random(benchmark::State& state) {
    std::mt19937 random(1350);
    std::discrete_distribution<int> pick({10, 10, 10, 10, 10, 10, 1, 1});
    std::vector<ItemType> kinds(81);
    for (auto& kind : kinds) {
        int p = pick(random);
        kind = p < 6 ? MatchTypeAsItemType(static_cast<MatchType>(p)) : p == 6 ? ItemType::Rocket : ItemType::None;
    }
    auto grid = MakeBoard([&](int x, int y) { return kinds[static_cast<size_t>(x * 9 + y)]; });
    std::vector<MatchGroupPtr> list;
    list.reserve(81);
    grid->PopulateAllMatchesIntoList(list);  // warm-up: the pool gets its groups
    list.clear();
    long before = allocations.load();
    for (auto _ : state) {
        grid->PopulateAllMatchesIntoList(list);
        benchmark::DoNotOptimize(list.data());
        list.clear();  // the groups go back to the pool
    }
    ReportAllocations(state, before);
    state.counters["groups"] = static_cast<double>(MatchGroup::PooledItems().size());
}
BENCHMARK(BM_PopulateAllMatches_Random);

}  // namespace

BENCHMARK_MAIN();
