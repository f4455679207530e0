// One frame of the real-time battle in full fight: survival with every enemy of its round on the
// field (the busiest cast), a story round of five on the narrow map, and a boss fight on the wide
// map with its camera. The hero strikes every half second and the enemies' AI attacks, so hits,
// knock-backs and effects run; nobody falls, as every fighter is healed before each frame,
// outside the time measured. Reports the median frame time, which the battle holds to 0.25 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

KieuChoi* runningBattle() {
    const eng::Scene* scene = eng::Director::getInstance()->runningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (std::string(child->typeName()) == "KieuChoi") return static_cast<KieuChoi*>(child);
    return nullptr;
}

void healEveryone(KieuChoi& battle) {
    for (const std::vector<NhanVat*>* side : {&battle.state.heroes, &battle.state.enemies})
        for (NhanVat* fighter : *side) fighter->SetHeroHp(fighter->GetTotalHeroHp());
}

void BM_BattleFrame(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    const int mode = static_cast<int>(state.range(0));
    const GameSettings settings;
    settings.set(kUserModeGame, mode);
    settings.set(kUserMusic, false);
    settings.set(kUserTutorial, 0);
    settings.set(kUserTutUseSkill, 0);
    settings.set(kUserLastHero, "Zivir");
    settings.set(kUserLastStoryMap, 1);
    DuLieu* db = DuLieu::sharedDB();
    if (db->OpenDBWithFileName("db.db")) {
        db->Execute("UPDATE Data2Player SET Hero1Name = 'Zivir', Hero2Name = 'Kunks'");
        // Tough enough that no single blow of the boss fells them.
        db->Execute("UPDATE DataHero SET Hp = 1000000 WHERE HeroName IN ('Zivir', 'Kunks')");
        db->CloseDB();
    }
    eng::Random::seed(5);
    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(KieuChoi::createScene());
    director->stepFrame();
    KieuChoi* battle = runningBattle();
    if (!battle || battle->state.enemies.empty()) {
        state.SkipWithError("the battle did not open with its enemies");
        return;
    }
    // The entrance ends and the fight opens.
    director->advanceSeconds(3);

    std::vector<double> frameMs;
    int frame = 0;
    int fighting = 0;
    constexpr int kStrikeFrames = 30;
    for (auto _ : state) {
        healEveryone(*battle);
        if (++frame % kStrikeFrames == 0) battle->controls.AttackClick();
        const BattleState& s = battle->state;
        if (!s.sceneLocked && !s.battlePaused && !s.roundTransition) ++fighting;
        const auto start = std::chrono::steady_clock::now();
        director->stepFrame();
        const auto end = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = bench::median(frameMs);
    // The share of frames that ran the fight step (the others hold for a combo or a skill).
    state.counters["fight_share"] = frame ? static_cast<double>(fighting) / frame : 0;
    state.counters["fighters"] =
        static_cast<double>(battle->state.heroes.size() + battle->state.enemies.size());
}

}  // namespace

// Survival (eight enemies, the busiest cast), story (five), the first boss (the wide map).
BENCHMARK(BM_BattleFrame)
    ->Arg(ModeSurvival)
    ->Arg(ModeStorySolo)
    ->Arg(ModeBoss1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
