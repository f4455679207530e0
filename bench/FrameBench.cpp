// One frame of the engine under load: N sprites, each running a repeat-forever sequence of a
// move, a scale and a fade. Reports the median frame time, the figure the engine is held to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// Builds the scene: sprites spread over the screen, each with its own looping sequence.
void populate(eng::Scene* scene, int count) {
    for (int i = 0; i < count; ++i) {
        eng::Sprite* sprite = eng::Sprite::create("bench.png");
        sprite->setPosition(static_cast<float>(i % 1334), static_cast<float>(i % 768));
        // Offsets make the sprites sit at different points of their loop, as on a real screen.
        const double offset = static_cast<double>(i % 97) / 97.0;
        sprite->runAction(eng::repeatForever(
            eng::sequence(eng::moveBy(0.5 + offset, eng::Vec2(40, 20)), eng::scaleTo(0.4, 1.5f),
                          eng::fadeTo(0.3, 80), eng::moveBy(0.5, eng::Vec2(-40, -20)),
                          eng::scaleTo(0.3, 1.0f), eng::fadeTo(0.2, 255))));
        scene->addChild(sprite);
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_Frame(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    populate(scene, static_cast<int>(state.range(0)));
    // The first frames enter the scene and start every action.
    director->stepFrames(2);

    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director->stepFrame();
        const auto end = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = median(frameMs);
    state.counters["sprites"] = static_cast<double>(state.range(0));
    director->reset();
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
