// Off-screen drawing with the software renderer at 1334 x 768, as the window draws where it has
// no graphics card: 1,000 stand-in sprites of 64 x 64 (missing pictures), upright, turned and
// mirrored; and the battle's own tree at its busiest, survival's round of eight fighting with the
// hero's beam and an enemy's big wave on screen, every picture a stand-in. Only the drawing is
// timed (on the thread's processor clock); the frame loop runs between the draws. The goals: a
// battle frame within 8 ms, the first one, which makes the scene's textures, within 16 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "BattleSetup.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "SeededData.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Random.h"
#include "platform/desktop/capture/Offscreen.h"
#include "tests/support/PastTheTutorials.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kColumns = 40;
constexpr eng::Size kFrame{1334, 768};

// A scene of kSprites placeholders spread over the frame, each `degrees` turned and scaled by
// `scaleX` across.
eng::Scene* buildScene(float degrees, float scaleX) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setFrameSize(kFrame);
    director->setDesignResolution(kFrame);
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* s = eng::Sprite::create(eng::format("bench/sprite%d.png", i));
        s->setContentSize({64, 64});
        s->setPosition(32.0f + static_cast<float>(i % kColumns) * 32.0f,
                       32.0f + static_cast<float>(i / kColumns) * 28.0f);
        s->setRotation(degrees);
        s->setScaleX(scaleX);
        scene->addChild(s);
    }
    director->runWithScene(scene);
    director->stepFrame();
    return scene;
}

void drawFrames(benchmark::State& state, float degrees, float scaleX) {
    eng::Scene* scene = buildScene(degrees, scaleX);
    desktop::Offscreen target(kFrame);
    target.draw(scene);  // textures made once, before timing
    for (auto _ : state) target.draw(scene);
    state.SetLabel("1000 sprites 64x64, software renderer");
    eng::Director::getInstance()->reset();
}

void BM_DrawPlaceholders(benchmark::State& state) {
    drawFrames(state, 0, 1);
}
void BM_DrawTurnedPlaceholders(benchmark::State& state) {
    drawFrames(state, 30, 1);
}
void BM_DrawMirroredPlaceholders(benchmark::State& state) {
    drawFrames(state, 0, -1);
}

void BM_DrawBattleUnderBeamAndWave(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    desktop::Offscreen target(kFrame);
    KieuChoi* battle = bench::openFight(state, ModeSurvival);
    if (!battle) return;
    eng::Director* director = eng::Director::getInstance();
    std::vector<double> drawMs;
    int sinceFired = bench::kPairFrames;
    for (auto _ : state) {
        bench::healEveryone(*battle);
        const BattleState& s = battle->state;
        if (++sinceFired >= bench::kPairFrames && !s.sceneLocked && !s.enemySkillOn) {
            bench::fireBeamAndWave(*battle);
            sinceFired = 0;
        }
        director->stepFrame();
        const double start = bench::threadMillis();
        target.draw(director->runningScene());
        drawMs.push_back(bench::threadMillis() - start);
        state.SetIterationTime(drawMs.back() / 1000);
    }
    // The first frame makes the textures of the whole scene; the rest only draw.
    state.counters["first_ms"] = drawMs.front();
    drawMs.erase(drawMs.begin());
    state.counters["median_ms"] = bench::median(drawMs);
    state.counters["max_ms"] = drawMs.empty() ? 0 : *std::max_element(drawMs.begin(), drawMs.end());
    state.counters["fighters"] =
        static_cast<double>(battle->state.heroes.size() + battle->state.enemies.size());
    state.SetLabel("survival, 1334x768, software renderer");
}

// Every screen opened by its own factory one after another in one off-screen window, as a
// player goes from screen to screen: the longest of each screen's first 30 frames (the frame
// loop and the drawing, the scene's swap and its first draw included), after its build.
void BM_FirstFramesOfEachScreen(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    game::test::settlePastTheTutorials(ModeStorySolo);
    desktop::Offscreen target(kFrame);
    eng::Director* director = eng::Director::getInstance();
    constexpr int kFirstFrames = 30;
    double longest = 0;
    for (auto _ : state) {
        for (const ScreenFactory& screen : screenFactories()) {
            eng::Scene* scene = screen.create ? screen.create() : screen.createWithFlag(false);
            director->replaceScene(scene);
            double worst = 0, worstDraw = 0;
            for (int frame = 0; frame < kFirstFrames; ++frame) {
                const double start = bench::threadMillis();
                director->stepFrame();
                const double drawStart = bench::threadMillis();
                target.draw(director->runningScene());
                const double end = bench::threadMillis();
                worst = std::max(worst, end - start);
                worstDraw = std::max(worstDraw, end - drawStart);
            }
            state.counters[std::string(screen.name) + "_ms"] = worst;
            state.counters[std::string(screen.name) + "_draw_ms"] = worstDraw;
            longest = std::max(longest, worst);
        }
    }
    state.counters["longest_ms"] = longest;
    state.SetLabel("1334x768, software renderer");
}

}  // namespace

BENCHMARK(BM_DrawPlaceholders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTurnedPlaceholders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMirroredPlaceholders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBattleUnderBeamAndWave)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3.0);
BENCHMARK(BM_FirstFramesOfEachScreen)->Unit(benchmark::kMillisecond)->Iterations(1);
