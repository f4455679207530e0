// Building the home screen as a later launch does: the settings copied, the three tables read
// from a seeded database on disk, and every node of its menus and popups made. Reports the
// median build time, the figure the home is held to (5 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "SeededData.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"
#include "engine/core/Object.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace {

using bench::median;

void BM_BuildHome(benchmark::State& state) {
    const bench::TempDirectory dir("zq-home-bench");
    if (!dir.made()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    eng::testing::resetWorld();
    eng::Files::setWritablePath(dir.path().string());
    openSettingsStore();
    DuLieu* db = DuLieu::sharedDB();
    db->OpenDBWithFileName("db.db");
    db->CreateAndSeedAll();
    db->CloseDB();
    const GameSettings settings;
    settings.set(kUserMusic, true);
    settings.set(kUserModeGame, 0);
    settings.set(kUserDataReward, *kUserDataReward.firstLaunch);

    std::vector<double> buildMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eng::Ref<TrangChu> home(TrangChu::createScene());
        const auto end = std::chrono::steady_clock::now();
        buildMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (!home || home->heroRows.size() != 17) state.SkipWithError("the home did not read");
        state.PauseTiming();
        home = nullptr;
        eng::AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(buildMs);
    eng::testing::resetWorld();
    eng::Settings::shared().close();
}

}  // namespace

BENCHMARK(BM_BuildHome)->Unit(benchmark::kMillisecond)->MinTime(1.0);
