// Hero development on the first launch's tables with 100 more items in the bag: building the
// whole screen (the four table reads, the item list, the skill list view and every widget),
// wearing a glove with its statements, and one paid item upgrade with its statement. Each
// reports the median of its repetitions, the figure it is held to.
#include <benchmark/benchmark.h>

#include <string>

#include "DuLieu/DatabaseSession.h"
#include "ItemGenerator/ItemGenerator.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

namespace {

constexpr int kBagItems = 100;
// A data directory with the seeded database, the current hero "Zivir", no tutorial, honors
// enough for every upgrade and a bag of 100 more items; removed again at the end.
class BenchData {
  public:
    BenchData() {
        eng::Files::setWritablePath(dir_.path().string());
        eng::Settings::shared().open(dir_.path().string());
        const GameSettings settings;
        settings.set(kUserLastHero, "Zivir");
        settings.set(kUserTutorial, 0);
        settings.set(kUserTutSkill, 0);
        settings.set(kUserTutExp, 0);
        settings.set(kUserHonors, 1000000000);
        DatabaseSession db;
        db->CreateAndSeedAll();
        bench::addBagItems(*db, kBagItems);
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
// shown again. The item's level is put back outside the timed part.
void BM_UpgradeAnItem(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    BenchData data;
    eng::Ref<NhanVatLoad> screen(NhanVatLoad::createScene());
    EquipmentPanel& equipment = screen->equipment;
    const int id = equipment.sortedItems.front().ID;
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
}
BENCHMARK(BM_UpgradeAnItem)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
