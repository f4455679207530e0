// One frame of the real-time battle in full fight: survival with every enemy of its round on the
// field (the busiest cast), a story round of five on the narrow map, and a boss fight on the wide
// map with its camera. The hero strikes every half second and the enemies' AI attacks, so hits,
// knock-backs and effects run; nobody falls, as every fighter is healed before each frame,
// outside the time measured, and the hero is brought back to the middle every ten seconds. Then
// the busiest cast under the two biggest skills at once: the hero's beam and an enemy's big wave.
// Reports the median frame time, which the battle holds to 0.25 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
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

bool anyoneHurt(const KieuChoi& battle) {
    for (const std::vector<NhanVat*>* side : {&battle.state.heroes, &battle.state.enemies})
        for (const NhanVat* fighter : *side)
            if (fighter->GetHeroHp() < fighter->GetTotalHeroHp()) return true;
    return false;
}

// Enemies beyond melee reach stand back from a hero at a side limit of the narrow maps, so the
// hero is brought back to the middle now and then to keep them coming.
void recentreHero(KieuChoi& battle) {
    NhanVat* hero = battle.state.controlledHero();
    if (!hero || battle.state.wideMode) return;
    hero->setPositionX(eng::designPoint(0, 0).x);
}

void healEveryone(KieuChoi& battle) {
    for (const std::vector<NhanVat*>* side : {&battle.state.heroes, &battle.state.enemies})
        for (NhanVat* fighter : *side) fighter->SetHeroHp(fighter->GetTotalHeroHp());
}

// The battle of the mode on a seeded database, opened past its entrance; null (with the
// benchmark's error) when it did not open with its enemies.
KieuChoi* openFight(benchmark::State& state, int mode) {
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
        return nullptr;
    }
    // The entrance ends and the fight opens.
    director->advanceSeconds(3);
    return battle;
}

double timedFrame() {
    const auto start = std::chrono::steady_clock::now();
    eng::Director::getInstance()->stepFrame();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_BattleFrame(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    KieuChoi* battle = openFight(state, static_cast<int>(state.range(0)));
    if (!battle) return;

    std::vector<double> frameMs;
    int frame = 0;
    int fighting = 0;
    int blows = 0;
    constexpr int kStrikeFrames = 30;
    constexpr int kRecentreFrames = 600;
    for (auto _ : state) {
        healEveryone(*battle);
        if (++frame % kStrikeFrames == 0) battle->controls.AttackClick();
        if (frame % kRecentreFrames == 0) recentreHero(*battle);
        const BattleState& s = battle->state;
        if (!s.sceneLocked && !s.battlePaused && !s.roundTransition) ++fighting;
        frameMs.push_back(timedFrame());
        if (anyoneHurt(*battle)) ++blows;
    }
    state.counters["median_ms"] = bench::median(frameMs);
    // The share of frames that ran the fight step (the others hold for a combo or a skill).
    state.counters["fight_share"] = frame ? static_cast<double>(fighting) / frame : 0;
    // The share of frames in which a blow or a skill took HP, so that a fight gone still shows.
    state.counters["blow_share"] = frame ? static_cast<double>(blows) / frame : 0;
    state.counters["fighters"] =
        static_cast<double>(battle->state.heroes.size() + battle->state.enemies.size());
}

void fullKi(NhanVat* fighter) {
    fighter->hud.kiBar->setPercentage(100);
    fighter->hud.kiTrailBar->setPercentage(100);
}

// The hero fires its beam from the skill menu into the enemies, and the first enemy fires its
// big wave at the same moment. The game plays one skill at a time, so this is more than any
// frame of a fight carries; the wave is aimed at no one, as its hit would stop the hero's beam.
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

void BM_BattleFrameUnderBeamAndWave(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    KieuChoi* battle = openFight(state, ModeSurvival);
    if (!battle) return;

    std::vector<double> frameMs;
    int fired = 0;
    int sinceFired = kPairFrames;
    for (auto _ : state) {
        healEveryone(*battle);
        const BattleState& s = battle->state;
        if (++sinceFired >= kPairFrames && !s.sceneLocked && !s.enemySkillOn) {
            fireBeamAndWave(*battle);
            ++fired;
            sinceFired = 0;
        }
        frameMs.push_back(timedFrame());
    }
    state.counters["median_ms"] = bench::median(frameMs);
    state.counters["max_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
    state.counters["skill_pairs"] = fired;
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
BENCHMARK(BM_BattleFrameUnderBeamAndWave)->Unit(benchmark::kMillisecond)->MinTime(2.0);
