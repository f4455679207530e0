// What the inventory's and hero development's benchmarks measure alike: how the build of a
// screen that lists the bag grows with it, and a swipe of its page view to the next page.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "SeededData.h"
#include "engine/core/Object.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/ui/PageView.h"

namespace bench {

// The screen built once a run, the build alone timed, with the memory it takes; `listed` gives
// the count of items the built screen lists, which must be `items`.
template <class Screen, class Listed>
void measureBagBuilds(benchmark::State& state, std::size_t items, Listed listed) {
    ScreenMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        memory.beforeBuild();
        state.ResumeTiming();
        eng::Ref<Screen> screen(Screen::createScene());
        if (!screen || listed(*screen) != items) state.SkipWithError("not built");
        benchmark::DoNotOptimize(screen.get());
        state.PauseTiming();
        memory.built();
        screen.reset();
        state.ResumeTiming();
        drainPool(state);
    }
    memory.report(state);
}

// One swipe a run, each to the page after the last, pressed at `heightShare` of the view's
// height: the press, the drag past half a page, the release and the second-long snap. Reports
// the median of the swipes' longest frames and of their whole time.
inline void measureSwipes(benchmark::State& state, const eng::PageView& view, float heightShare) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size size = view.getContentSize();
    const eng::Vec2 from = view.convertToWorldSpace({size.width * 0.8f, size.height * heightShare});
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
        const int page = view.getCurrentPageIndex();
        director->eventDispatcher().queueTouch(eng::TouchPhase::Began, from);
        frame();
        director->eventDispatcher().queueTouch(eng::TouchPhase::Moved, to);
        frame();
        director->eventDispatcher().queueTouch(eng::TouchPhase::Ended, to);
        for (int i = 0; i < director->frameRate() + 1; ++i) frame();
        if (view.getCurrentPageIndex() != page + 1) state.SkipWithError("no page turned");
        longestMs.push_back(longest);
        swipeMs.push_back(whole);
    }
    state.counters["longest_frame_ms"] = median(longestMs);
    state.counters["swipe_ms"] = median(swipeMs);
}

}  // namespace bench
