// The hero-selection screen on the seeded tables: building it with its lists (the settings, the
// hero, map and team tables read from db.db, and every node), and one carousel step from the
// swipe to the new hero's details. Each reports its median, the figure the screen is held to.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "ChonNhanVat/ChonNhanVat.h"
#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/core/Object.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace {

// A fresh data directory with the first launch's tables and the settings of a pair mode.
class SelectionData {
  public:
    SelectionData() {
        eng::testing::resetWorld();
        eng::Files::setWritablePath(dir.path().string());
        openSettingsStore();
        DuLieu* db = DuLieu::sharedDB();
        seeded = db->OpenDBWithFileName("db.db") && db->CreateAndSeedAll();
        db->CloseDB();
        const GameSettings settings;
        settings.set(kUserModeGame, ModeStoryDuo);
        settings.set(kUserLastHero, "Kunks");
        settings.set(kUserTutorial, 0);
    }
    ~SelectionData() {
        eng::testing::resetWorld();
        eng::Settings::shared().close();
    }
    bool seeded = false;

  private:
    bench::TempDirectory dir{"zq-selection-bench"};
};

using bench::median;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_BuildHeroSelection(benchmark::State& state) {
    SelectionData data;
    if (!data.seeded) state.SkipWithError("the tables could not be made");
    std::vector<double> buildMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eng::Ref<ChonNhanVat> screen(ChonNhanVat::createScene());
        buildMs.push_back(msSince(start));
        benchmark::DoNotOptimize(screen.get());
        state.PauseTiming();
        screen = nullptr;
        eng::Director::getInstance()->stepFrame();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(buildMs);
}

// The swipe's call, then the half second of frames until the details show the new hero.
void BM_CarouselStep(benchmark::State& state) {
    SelectionData data;
    if (!data.seeded) state.SkipWithError("the tables could not be made");
    eng::Director* director = eng::Director::getInstance();
    ChonNhanVat* screen = ChonNhanVat::createScene();
    director->replaceScene(screen);
    director->stepFrames(30);
    std::vector<double> stepMs;
    const eng::Micros started = director->now();
    bool toNext = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Back and forth through the whole list.
        if (!(toNext ? screen->roster.hasNext() : screen->roster.hasPrevious())) toNext = !toNext;
        screen->carouselReady = false;
        screen->resetActionBt();
        screen->showHeroStar(false);
        screen->changeHero(!toNext);
        while (!screen->carouselReady) director->stepFrame();
        stepMs.push_back(msSince(start));
    }
    state.counters["median_ms"] = median(stepMs);
    // Virtual time per step: a move lasts half a second of frames.
    state.counters["virtual_s"] =
        static_cast<double>(director->now() - started) / 1e6 / static_cast<double>(stepMs.size());
}

}  // namespace

BENCHMARK(BM_BuildHeroSelection)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CarouselStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
