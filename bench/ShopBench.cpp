// The shop on a seeded database: building the whole scene (every page, panel and popup) on its
// busiest opening, the holiday offer, which builds the holiday popup besides; and the per-frame
// update with both free-video cooldowns and the one-day countdown running, each of which is
// stored or shown every frame. Both report their median, the figures the shop is held to
// (5 ms to build, 20 µs a frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "CuaHang/CuaHang.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "common/TimeStamps.h"
#include "engine/core/Object.h"
#include "engine/runtime/Director.h"

namespace {

using bench::median;
using bench::SeededData;

constexpr int kHolidayOffer = 7;
constexpr int kExpOffer = 11;

void BM_BuildShopOnTheHolidayOffer(benchmark::State& state) {
    SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    GameSettings().set(kUserShop, kHolidayOffer);
    std::vector<double> buildMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eng::Ref<CuaHang> shop(CuaHang::createScene());
        const auto end = std::chrono::steady_clock::now();
        if (!shop || !shop->holiday.holidayPanel) state.SkipWithError("not built");
        benchmark::DoNotOptimize(shop.get());
        buildMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        shop.reset();
        eng::AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(buildMs);
}
BENCHMARK(BM_BuildShopOnTheHolidayOffer)->Unit(benchmark::kMillisecond);

void BM_ShopFrameUpdateWithEveryClockRunning(benchmark::State& state) {
    SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    const GameSettings settings;
    settings.set(kUserShop, kExpOffer);
    settings.set(kUserOneOffer, CurrentTime() + ";True;True");
    settings.set(kUserFullGems, CurrentTime() + ",3600");
    settings.set(kUserFullCoins, CurrentTime() + ",3600");
    CuaHang* shop = CuaHang::createScene();
    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(shop);
    // The offer popup grows open and shows its countdown.
    for (int frame = 0; frame < 30; ++frame) director->stepFrame();
    if (!shop->offer.offerCountdownLabel->isVisible()) state.SkipWithError("no countdown");
    constexpr float kFrame = 1.0f / 60;
    std::vector<double> updateUs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shop->update(kFrame);
        const auto end = std::chrono::steady_clock::now();
        updateUs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // Keep every countdown running however long the benchmark goes.
        if (shop->fullGemsSecondsLeft < 10) {
            shop->fullGemsSecondsLeft = shop->fullCoinsSecondsLeft = 3600;
            shop->offerSecondsLeft = 86400;
        }
    }
    state.counters["median_us"] = median(updateUs);
}
BENCHMARK(BM_ShopFrameUpdateWithEveryClockRunning)->Unit(benchmark::kMicrosecond);

}  // namespace
