// The inventory with 500 items in the bag: building the whole screen (the table read, the
// lists and every widget), and the sale of 50 marked items in one transaction with the list
// rebuilt after it. Both report the median of their repetitions, the figure they are held to.
// Then how the build grows with the bag (50 to 50,000 items, with the process's peak and
// resident memory), and a swipe to the next page of a bag of 50,000.
#include <benchmark/benchmark.h>

#include "BagScreens.h"
#include "DuLieu/DatabaseSession.h"
#include "HomDo/HomDo.h"
#include "ItemGenerator/ItemGenerator.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

namespace {

constexpr int kBagItems = 500;
constexpr int kSold = 50;
// A data directory with the seeded database and a bag of `items` more items of every type,
// star and rarity; removed again at the end.
class BenchBag {
  public:
    explicit BenchBag(int items) {
        eng::Files::setWritablePath(dir_.path().string());
        openSettingsStore();
        const GameSettings settings;
        settings.set(kUserTutItem, 0);
        settings.set(kUserTutCraftItem, 0);
        settings.set(kUserTutMixItem, 0);
        DatabaseSession db;
        db->CreateAndSeedAll();
        bench::addBagItems(*db, items);
    }
    ~BenchBag() { eng::Settings::shared().close(); }

  private:
    bench::TempDirectory dir_{"zq-inventory-bench"};
};

using bench::drainPool;

void BM_BuildInventoryWith500Items(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    BenchBag bag(kBagItems - 2);
    for (auto _ : state) {
        eng::Ref<HomDo> screen(HomDo::createScene());
        if (!screen || screen->sortedItems.size() != kBagItems) state.SkipWithError("not built");
        benchmark::DoNotOptimize(screen.get());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
        drainPool(state);
    }
}
BENCHMARK(BM_BuildInventoryWith500Items)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_Sell50MarkedItemsOf500(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    BenchBag bag(kBagItems - 2);
    for (auto _ : state) {
        state.PauseTiming();
        eng::Ref<HomDo> screen(HomDo::createScene());
        for (int i = 0; i < kSold; ++i) screen->selectedIds.push_back(screen->sortedItems[i].ID);
        state.ResumeTiming();
        screen->okMessClick();
        state.PauseTiming();
        if (screen->allItems.size() != kBagItems - kSold) state.SkipWithError("not sold");
        screen.reset();
        eng::Director::getInstance()->stepFrame();
        {
            DatabaseSession db;
            bench::addBagItems(*db, kSold);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sell50MarkedItemsOf500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_BuildInventoryGrowth(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    eng::Director::getInstance()->reset();
    BenchBag bag(items - 2);
    bench::measureBagBuilds<HomDo>(state, static_cast<size_t>(items),
                                   [](const HomDo& screen) { return screen.sortedItems.size(); });
}
BENCHMARK(BM_BuildInventoryGrowth)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One swipe a run, each to the page after the last: the press, the drag past half a page, the
// release and the second-long snap. Reports the median of the swipes' longest frames and of
// their whole time.
void BM_SwipeInventoryPageOf50000(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    BenchBag bag(50000 - 2);
    director->runWithScene(HomDo::createScene());
    // The swap, then the inventory panel's reveal.
    director->advanceSeconds(1);
    const auto* screen = static_cast<HomDo*>(director->runningScene());
    const eng::PageView* view = screen->inventoryPageView;
    // On the page between its first and second row of cells.
    bench::measureSwipes(state, *view, 0.6f);
    director->reset();
}
BENCHMARK(BM_SwipeInventoryPageOf50000)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
