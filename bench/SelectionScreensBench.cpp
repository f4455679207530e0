// Building each mode and map screen on a seeded database: the factory reads the settings and
// the tables and makes every node, as it does when the home or the results open the screen.
// Reports the median build time, the figure the screens are held to (5 ms at most).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "CotTruyen/CotTruyen.h"
#include "DauThuong/DauThuong.h"
#include "DauTrum/DauTrum.h"
#include "DauTruong/DauTruong.h"
#include "DuLieu/DuLieu.h"
#include "common/FirstLaunchSettings.h"
#include "common/GameSettings.h"
#include "engine/core/Object.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace {

// A data directory as a first launch leaves it, removed again at the end.
class SeededData {
  public:
    SeededData() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zq-selection-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        eng::testing::resetWorld();
        eng::Files::setWritablePath(path_.string());
        eng::Settings::shared().open(path_.string());
        for (const FirstLaunchSetting& setting : firstLaunchSettings("9:5:7,27,12,2026"))
            GameSettings().write(setting.key, setting.value);
        DuLieu* db = DuLieu::sharedDB();
        ready_ = db->OpenDBWithFileName("db.db") && db->CreateAndSeedAll();
        db->CloseDB();
    }
    ~SeededData() {
        eng::testing::resetWorld();
        eng::Settings::shared().close();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    bool ready() const { return ready_; }

  private:
    std::filesystem::path path_;
    bool ready_ = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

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
