// Off-screen drawing with the software renderer at 1334 x 768: 1,000 placeholder sprites of
// 64 x 64 (missing pictures), upright and turned. The goal is a frame well within 16 ms.
#include <benchmark/benchmark.h>

#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/capture/Offscreen.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kColumns = 40;

// A scene of kSprites placeholders spread over the frame, each `degrees` turned.
eng::Scene* buildScene(float degrees) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setFrameSize({1334, 768});
    director->setDesignResolution({1334, 768});
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* s = eng::Sprite::create(eng::format("bench/sprite%d.png", i));
        s->setContentSize({64, 64});
        s->setPosition(32.0f + static_cast<float>(i % kColumns) * 32.0f,
                       32.0f + static_cast<float>(i / kColumns) * 28.0f);
        s->setRotation(degrees);
        scene->addChild(s);
    }
    director->runWithScene(scene);
    director->stepFrame();
    return scene;
}

void drawFrames(benchmark::State& state, float degrees) {
    eng::Scene* scene = buildScene(degrees);
    desktop::Offscreen target({1334, 768});
    target.draw(scene);  // textures made once, before timing
    for (auto _ : state) target.draw(scene);
    state.SetLabel("1000 sprites 64x64, software renderer");
    eng::Director::getInstance()->reset();
}

void BM_DrawPlaceholders(benchmark::State& state) {
    drawFrames(state, 0);
}
void BM_DrawTurnedPlaceholders(benchmark::State& state) {
    drawFrames(state, 30);
}

BENCHMARK(BM_DrawPlaceholders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTurnedPlaceholders)->Unit(benchmark::kMillisecond);

}  // namespace
