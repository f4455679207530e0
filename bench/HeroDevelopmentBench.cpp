// Hero development on the first launch's tables with 100 more items in the bag: building the
// whole screen (the four table reads, the item list, the skill list view and every widget),
// wearing a glove with its statements, and one paid item upgrade with its statement. Each
// reports the median of its repetitions, the figure it is held to. Then how the build grows
// with the bag (50 to 50,000 items, with the process's peak and resident memory), and a swipe
// to the next page of a bag of 50,000.
#include <benchmark/benchmark.h>

#include "BagScreens.h"
#include "DuLieu/DatabaseSession.h"
#include "ItemGenerator/ItemGenerator.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "SeededData.h"
#include "SyncCount.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

namespace {

constexpr int kBagItems = 100;
// A data directory with the seeded database, the current hero "Zivir", no tutorial, honors
// enough for every upgrade and a bag of 100 more items (or as many as asked); removed again at
// the end.
class BenchData {
  public:
    explicit BenchData(int bagItems = kBagItems) {
        eng::Files::setWritablePath(dir_.path().string());
        openSettingsStore();
        const GameSettings settings;
        settings.set(kUserLastHero, "Zivir");
        settings.set(kUserTutorial, 0);
        settings.set(kUserTutSkill, 0);
        settings.set(kUserTutExp, 0);
        settings.set(kUserHonors, 1000000000);
        DatabaseSession db;
        db->CreateAndSeedAll();
        bench::addBagItems(*db, bagItems);
    }
    ~BenchData() { eng::Settings::shared().close(); }

  private:
    bench::TempDirectory dir_{"zq-development-bench"};
};

using bench::drainPool;

void BM_BuildHeroDevelopment(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    BenchData data;
    for (auto _ : state) {
        eng::Ref<NhanVatLoad> screen(NhanVatLoad::createScene());
        if (!screen || screen->skillPanel.skillRows.size() != 7 ||
            screen->equipment.sortedItems.size() != kBagItems + 2)
            state.SkipWithError("not built");
        benchmark::DoNotOptimize(screen.get());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
        drainPool(state);
    }
}
BENCHMARK(BM_BuildHeroDevelopment)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The seeded glove is selected in the list; wearing it writes the hero and the item, then the
// slots, the list and the detail box are rebuilt. Taking it off again is not timed.
void BM_WearAGlove(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    BenchData data;
    eng::Ref<NhanVatLoad> screen(NhanVatLoad::createScene());
    EquipmentPanel& equipment = screen->equipment;
    for (auto _ : state) {
        state.PauseTiming();
        equipment.getSortItem("Glove");
        equipment.listShowsAll = false;
        equipment.selectedListIndex = 0;
        equipment.itemClick();
        state.ResumeTiming();
        equipment.equipItemClick();
        state.PauseTiming();
        if (screen->hero.GloveID == 0) state.SkipWithError("not worn");
        equipment.dropItemClick();
        eng::Director::getInstance()->stepFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WearAGlove)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The second tap of an upgrade: the honors paid and stored, the item's row written, the box
// shown again. The item's level is put back outside the timed part. The syncs counted are the
// tap's and those of the end of its frame.
void BM_UpgradeAnItem(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    bench::SyncCount syncs;
    BenchData data;
    eng::Ref<NhanVatLoad> screen(NhanVatLoad::createScene());
    EquipmentPanel& equipment = screen->equipment;
    const int id = equipment.sortedItems.front().ID;
    syncs.start();
    for (auto _ : state) {
        state.PauseTiming();
        for (DataItem& item : equipment.items)
            if (item.ID == id) item.UpLv = 1;
        equipment.changeItemDetail(id);
        equipment.upgradeClick();
        state.ResumeTiming();
        equipment.upgradeClick();
        state.PauseTiming();
        if (equipment.selectedItem.UpLv != 2) state.SkipWithError("not upgraded");
        eng::Director::getInstance()->stepFrame();
        state.ResumeTiming();
    }
    syncs.report(state);
}
BENCHMARK(BM_UpgradeAnItem)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The seeded database's two items are in the bag too.
void BM_BuildHeroDevelopmentGrowth(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    eng::Director::getInstance()->reset();
    BenchData data(items - 2);
    bench::measureBagBuilds<NhanVatLoad>(
        state, static_cast<size_t>(items),
        [](const NhanVatLoad& screen) { return screen.equipment.sortedItems.size(); });
}
BENCHMARK(BM_BuildHeroDevelopmentGrowth)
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
void BM_SwipeHeroDevelopmentPageOf50000(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    BenchData data(50000 - 2);
    director->runWithScene(NhanVatLoad::createScene());
    // The swap, then the screen's intro.
    director->advanceSeconds(2);
    const auto* screen = static_cast<NhanVatLoad*>(director->runningScene());
    const eng::PageView* view = screen->equipment.itemPageView;
    // On the page below its second row of entries.
    bench::measureSwipes(state, *view, 0.05f);
    director->reset();
}
BENCHMARK(BM_SwipeHeroDevelopmentPageOf50000)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
