// The inventory with 500 items in the bag: building the whole screen (the table read, the
// lists and every widget), and the sale of 50 marked items in one transaction with the list
// rebuilt after it. Both report the median of their repetitions, the figure they are held to.
#include <benchmark/benchmark.h>

#include <string>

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
        eng::Settings::shared().open(dir_.path().string());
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

}  // namespace
