// Building each mode and map screen on a seeded database: the factory reads the settings and
// the tables and makes every node, as it does when the home or the results open the screen.
// Reports the median build time, the figure the screens are held to (5 ms at most).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "CotTruyen/CotTruyen.h"
#include "DauThuong/DauThuong.h"
#include "DauTrum/DauTrum.h"
#include "DauTruong/DauTruong.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/core/Object.h"

namespace {

using bench::median;
using bench::SeededData;

template <class Screen>
void BM_Build(benchmark::State& state) {
    SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    // The maps chosen last stand in the middle of the chapters.
    GameSettings().set(kUserLastStoryMap, 77);
    GameSettings().set(kUserLastFreeMap, 77);
    std::vector<double> buildMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Screen* screen = Screen::createScene();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(screen);
        buildMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        eng::AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(buildMs);
}

}  // namespace

BENCHMARK(BM_Build<CotTruyen>)->Name("BM_BuildStoryChapters")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build<DauThuong>)->Name("BM_BuildFreeChapters")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build<DauTrum>)->Name("BM_BuildBossSelection")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build<DauTruong>)->Name("BM_BuildArenaSelection")->Unit(benchmark::kMillisecond);
