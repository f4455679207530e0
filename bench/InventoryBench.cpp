// The inventory with 500 items in the bag: building the whole screen (the table read, the
// lists and every widget), and the sale of 50 marked items in one transaction with the list
// rebuilt after it. Both report the median of their repetitions, the figure they are held to.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "DuLieu/DatabaseSession.h"
#include "HomDo/HomDo.h"
#include "ItemGenerator/ItemGenerator.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

namespace {

constexpr int kBagItems = 500;
constexpr int kSold = 50;
constexpr const char* kTypes[] = {"Glove", "Armor", "Boot", "Visor", "Earring", "KiMeter"};
constexpr const char* kRarities[] = {"White", "Green", "Gold", "Pink"};

// A data directory with the seeded database and a bag of `items` more items of every type,
// star and rarity; removed again at the end.
class BenchBag {
  public:
    explicit BenchBag(int items) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zq-inventory-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        eng::Files::setWritablePath(path_.string());
        eng::Settings::shared().open(path_.string());
        const GameSettings settings;
        settings.set(kUserTutItem, 0);
        settings.set(kUserTutCraftItem, 0);
        settings.set(kUserTutMixItem, 0);
        DatabaseSession db;
        db->CreateAndSeedAll();
        add(*db, items);
    }
    ~BenchBag() {
        eng::Settings::shared().close();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    static void add(DuLieu& db, int items) {
        Transaction transaction(db);
        for (int i = 0; i < items; ++i)
            db.InsertRow(newItem(kTypes[i % 6], 1 + i % 5, kRarities[i / 6 % 4]));
        transaction.commit();
    }

  private:
    std::filesystem::path path_;
};

// Drops what the factories autoreleased, outside the timed part.
void drainPool(benchmark::State& state) {
    state.PauseTiming();
    eng::Director::getInstance()->stepFrame();
    state.ResumeTiming();
}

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
            BenchBag::add(*db, kSold);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sell50MarkedItemsOf500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
