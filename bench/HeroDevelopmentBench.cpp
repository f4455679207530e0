// Hero development on the first launch's tables with 100 more items in the bag: building the
// whole screen (the four table reads, the item list, the skill list view and every widget),
// wearing a glove with its statements, and one paid item upgrade with its statement. Each
// reports the median of its repetitions, the figure it is held to. Then how the build grows
// with the bag (50 to 50,000 items, with the process's peak and resident memory), and a swipe
// to the next page of a bag of 50,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "ItemGenerator/ItemGenerator.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "SeededData.h"
#include "SyncCount.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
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
    bench::ScreenMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        memory.beforeBuild();
        state.ResumeTiming();
        eng::Ref<NhanVatLoad> screen(NhanVatLoad::createScene());
        if (!screen || screen->equipment.sortedItems.size() != static_cast<size_t>(items))
            state.SkipWithError("not built");
        benchmark::DoNotOptimize(screen.get());
        state.PauseTiming();
        memory.built();
        screen.reset();
        state.ResumeTiming();
        drainPool(state);
    }
    memory.report(state);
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
    const eng::Size size = view->getContentSize();
    // On the page below its second row of entries.
    const eng::Vec2 from = view->convertToWorldSpace({size.width * 0.8f, size.height * 0.05f});
    const eng::Vec2 to = from - eng::Vec2(size.width * 0.6f, 0);
    std::vector<double> longestMs, swipeMs;
    for (auto _ : state) {
        double longest = 0, whole = 0;
        auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            director->stepFrame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            longest = std::max(longest, ms);
            whole += ms;
        };
        const int page = view->getCurrentPageIndex();
        director->eventDispatcher().queueTouch(eng::TouchPhase::Began, from);
        frame();
        director->eventDispatcher().queueTouch(eng::TouchPhase::Moved, to);
        frame();
        director->eventDispatcher().queueTouch(eng::TouchPhase::Ended, to);
        for (int i = 0; i < director->frameRate() + 1; ++i) frame();
        if (view->getCurrentPageIndex() != page + 1) state.SkipWithError("no page turned");
        longestMs.push_back(longest);
        swipeMs.push_back(whole);
    }
    state.counters["longest_frame_ms"] = bench::median(longestMs);
    state.counters["swipe_ms"] = bench::median(swipeMs);
    director->reset();
}
BENCHMARK(BM_SwipeHeroDevelopmentPageOf50000)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
