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

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Random.h"
#include "platform/desktop/capture/Offscreen.h"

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

KieuChoi* runningBattle() {
    const eng::Scene* scene = eng::Director::getInstance()->runningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (std::string(child->typeName()) == "KieuChoi") return static_cast<KieuChoi*>(child);
    return nullptr;
}

// Survival on a seeded database, opened past its entrance; null (with the benchmark's error)
// when it did not open with its enemies.
KieuChoi* openSurvival(benchmark::State& state) {
    const GameSettings settings;
    settings.set(kUserModeGame, ModeSurvival);
    settings.set(kUserMusic, false);
    settings.set(kUserTutorial, 0);
    settings.set(kUserTutUseSkill, 0);
    settings.set(kUserLastHero, "Zivir");
    DuLieu* db = DuLieu::sharedDB();
    if (db->OpenDBWithFileName("db.db")) {
        db->Execute("UPDATE DataHero SET Hp = 1000000 WHERE HeroName = 'Zivir'");
        db->CloseDB();
    }
    eng::Random::seed(5);
    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(KieuChoi::createScene());
    director->stepFrame();
    KieuChoi* battle = runningBattle();
    if (!battle || battle->state.enemies.empty()) {
        state.SkipWithError("the battle did not open with its enemies");
        return nullptr;
    }
    director->advanceSeconds(3);
    return battle;
}

void healEveryone(KieuChoi& battle) {
    for (const std::vector<NhanVat*>* side : {&battle.state.heroes, &battle.state.enemies})
        for (NhanVat* fighter : *side) fighter->SetHeroHp(fighter->GetTotalHeroHp());
}

void fullKi(NhanVat* fighter) {
    fighter->hud.kiBar->setPercentage(100);
    fighter->hud.kiTrailBar->setPercentage(100);
}

// The hero's beam from the skill menu and the first enemy's big wave at the same moment.
void fireBeamAndWave(KieuChoi& battle) {
    NhanVat* hero = battle.state.controlledHero();
    NhanVat* enemy = battle.state.enemies.front();
    fullKi(hero);
    fullKi(enemy);
    battle.skills.SkillClick();
    battle.skills.SkillBClick();
    battle.state.enemySkillOn = true;
    enemy->ResumeHero();
    enemy->KiBootsAction();
    battle.energy.ActionsKiho(enemy, {});
}

// The pair plays for 2.6 s; the next one waits until both have ended.
constexpr int kPairFrames = 170;

// The thread's own processor time in milliseconds: steady on a machine busy with other work,
// where the wall clock would count the waits for a core.
double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_DrawBattleUnderBeamAndWave(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    desktop::Offscreen target(kFrame);
    KieuChoi* battle = openSurvival(state);
    if (!battle) return;
    eng::Director* director = eng::Director::getInstance();
    std::vector<double> drawMs;
    int sinceFired = kPairFrames;
    for (auto _ : state) {
        healEveryone(*battle);
        const BattleState& s = battle->state;
        if (++sinceFired >= kPairFrames && !s.sceneLocked && !s.enemySkillOn) {
            fireBeamAndWave(*battle);
            sinceFired = 0;
        }
        director->stepFrame();
        const double start = threadMillis();
        target.draw(director->runningScene());
        drawMs.push_back(threadMillis() - start);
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
    const GameSettings settings;
    settings.set(kUserMusic, false);
    settings.set(kUserTutorial, 0);
    settings.set(kUserTutUseSkill, 0);
    settings.set(kUserLastHero, "Zivir");
    settings.set(kUserModeGame, ModeStorySolo);
    settings.set(kUserLastStoryMap, 1);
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
                const double start = threadMillis();
                director->stepFrame();
                const double drawStart = threadMillis();
                target.draw(director->runningScene());
                const double end = threadMillis();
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
