// One frame of the real-time battle in full fight: survival with every enemy of its round on the
// field (the busiest cast), a story round of five on the narrow map, and a boss fight on the wide
// map with its camera. The hero strikes every half second and the enemies' AI attacks, so hits,
// knock-backs and effects run; nobody falls, as every fighter is healed before each frame,
// outside the time measured, and the hero is brought back to the middle every ten seconds. Then
// the busiest cast under the two biggest skills at once: the hero's beam and an enemy's big wave;
// and under every skill, form and wave of enemies in turn. What starts is started inside the
// frame it is timed in, as a tap is. Reports the median frame time, which the battle holds to
// 0.25 ms, and for the skill runs the longest frame, which it holds to 1 ms, in wall time and in
// the thread's own CPU time (which the machine's other work does not stretch), over every frame
// and over the frames in which something starts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "BattleSetup.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

using bench::fireBeamAndWave;
using bench::fullKi;
using bench::heal;
using bench::healEveryone;
using bench::kPairFrames;
using bench::openFight;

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

struct FrameTime {
    double wallMs;
    double cpuMs;
};

// One frame's wall and CPU time; the taps come first, inside it, as its input phase would deliver
// them.
FrameTime timedFrame(const std::function<void()>& taps = {}) {
    const double cpuStart = bench::threadMillis();
    const auto start = std::chrono::steady_clock::now();
    if (taps) taps();
    eng::Director::getInstance()->stepFrame();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            bench::threadMillis() - cpuStart};
}

// The frame times of a skill run: every frame, and the longest of those in which something
// started.
class FrameTimes {
  public:
    void add(FrameTime t, bool started) {
        wall_.push_back(t.wallMs);
        maxWall_ = std::max(maxWall_, t.wallMs);
        maxCpu_ = std::max(maxCpu_, t.cpuMs);
        if (!started) return;
        ++starts_;
        maxStartWall_ = std::max(maxStartWall_, t.wallMs);
        maxStartCpu_ = std::max(maxStartCpu_, t.cpuMs);
    }
    void report(benchmark::State& state) const {
        state.counters["median_ms"] = bench::median(wall_);
        state.counters["max_ms"] = maxWall_;
        state.counters["max_cpu_ms"] = maxCpu_;
        state.counters["start_max_ms"] = maxStartWall_;
        state.counters["start_max_cpu_ms"] = maxStartCpu_;
        state.counters["starts"] = starts_;
    }

  private:
    std::vector<double> wall_;
    double maxWall_ = 0, maxCpu_ = 0, maxStartWall_ = 0, maxStartCpu_ = 0;
    int starts_ = 0;
};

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
        frameMs.push_back(timedFrame().wallMs);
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

void BM_BattleFrameUnderBeamAndWave(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    KieuChoi* battle = openFight(state, ModeSurvival);
    if (!battle) return;

    FrameTimes times;
    int fired = 0;
    int sinceFired = kPairFrames;
    for (auto _ : state) {
        healEveryone(*battle);
        const BattleState& s = battle->state;
        const bool fire = ++sinceFired >= kPairFrames && !s.sceneLocked && !s.enemySkillOn;
        times.add(fire ? timedFrame([battle] { fireBeamAndWave(*battle); }) : timedFrame(), fire);
        if (!fire) continue;
        ++fired;
        sinceFired = 0;
    }
    times.report(state);
    state.counters["skill_pairs"] = fired;
    state.counters["fighters"] =
        static_cast<double>(battle->state.heroes.size() + battle->state.enemies.size());
}

// What the skill run starts, one after another: the hero's three skills from the skill menu and
// its form change from the form menu (the menu opens in one frame, the choice comes in a later
// one, as two taps do), an enemy's big wave, energy ball and mini ball as its AI fires them, and
// survival's next wave of eight, made while the beaten one leaves.
struct Start {
    const char* what;
    std::function<bool(KieuChoi&)> ready;  // it may start now
    std::function<void(KieuChoi&)> tap;
    bool beatsTheWave = false;  // it leaves the enemies beaten, not to be healed
};

bool fightOpen(KieuChoi& battle) {
    const BattleState& s = battle.state;
    return !s.sceneLocked && !s.enemySkillOn && !s.roundTransition;
}

bool heroAtHighestForm(KieuChoi& battle) {
    NhanVat* hero = battle.state.controlledHero();
    return hero->getheroForm() >= hero->GetMaxFormHero();
}

bool heroCanFormUp(KieuChoi& battle) {
    return fightOpen(battle) && !heroAtHighestForm(battle);
}

// The AI's cast: the scene frozen around the caster, then the skill, aimed at no one.
void enemyCast(KieuChoi& battle, NhanVat* enemy,
               void (EnergySkills::*skill)(NhanVat*, std::vector<NhanVat*>)) {
    fullKi(enemy);
    battle.state.sceneLocked = true;
    battle.state.enemySkillOn = true;
    battle.PauseAllAction();
    enemy->ResumeHero();
    enemy->KiBootsAction();
    battle.skills.ShowEffectSkill(true, enemy->getPosition());
    (battle.energy.*skill)(enemy, {});
}

NhanVat* enemyAt(KieuChoi& battle, size_t index) {
    const std::vector<NhanVat*>& enemies = battle.state.enemies;
    return enemies[index % enemies.size()];
}

// Survival's rounds go on while the map rows last: this many rows a round.
constexpr int kSurvivalRoundRows = 15;

bool nextWaveComes(KieuChoi& battle) {
    const BattleRoster& roster = battle.roster;
    return fightOpen(battle) &&
           roster.mapIndex + kSurvivalRoundRows < static_cast<int>(roster.mapRecords.size());
}

// The last blow of the round: every enemy still standing falls, a frozen one too.
void beatTheWave(KieuChoi& battle) {
    for (NhanVat* enemy : battle.state.enemies) {
        if (enemy->GetHeroHp() <= 0) continue;
        enemy->ResumeHero();
        enemy->SetHeroHp(0);
        enemy->DieAction();
    }
}

const std::vector<Start>& skillRunStarts() {
    static const std::vector<Start> starts = {
        {"skill menu", fightOpen,
         [](KieuChoi& b) {
             fullKi(b.state.controlledHero());
             b.skills.SkillClick();
         }},
        {"energy ball", [](KieuChoi& b) { return b.skills.skillMenuOpen(); },
         [](KieuChoi& b) { b.skills.SkillAClick(); }},
        {"skill menu", fightOpen,
         [](KieuChoi& b) {
             fullKi(b.state.controlledHero());
             b.skills.SkillClick();
         }},
        {"beam", [](KieuChoi& b) { return b.skills.skillMenuOpen(); },
         [](KieuChoi& b) { b.skills.SkillBClick(); }},
        {"skill menu", fightOpen,
         [](KieuChoi& b) {
             fullKi(b.state.controlledHero());
             b.skills.SkillClick();
         }},
        {"big wave", [](KieuChoi& b) { return b.skills.skillMenuOpen(); },
         [](KieuChoi& b) { b.skills.SkillCClick(); }},
        {"form menu", heroCanFormUp,
         [](KieuChoi& b) {
             fullKi(b.state.controlledHero());
             b.skills.TransClick();
         }},
        {"form change", [](KieuChoi& b) { return b.skills.formMenuOpen(); },
         [](KieuChoi& b) { b.skills.LowTransClick(); }},
        {"enemy big wave", fightOpen,
         [](KieuChoi& b) { enemyCast(b, enemyAt(b, 0), &EnergySkills::ActionsKiho); }},
        {"enemy energy ball", fightOpen,
         [](KieuChoi& b) { enemyCast(b, enemyAt(b, 1), &EnergySkills::ActionSmallKiho); }},
        {"enemy mini ball", fightOpen,
         [](KieuChoi& b) {
             NhanVat* enemy = enemyAt(b, 2);
             fullKi(enemy);
             enemy->ActionMiniKiho();
         }},
        {"next wave", nextWaveComes, beatTheWave, true},
    };
    return starts;
}

// A start comes this many frames after the one before it at the soonest, and is given up when it
// could not come this many frames later.
constexpr int kStartGap = 20;
constexpr int kStartGiveUp = 600;

// The busiest cast under every skill, form and wave in turn. The hero's forms are opened up for
// the run; once it wears its highest form a new battle opens, outside the frames measured. The
// beaten wave is kept down until the next one comes, and holds the next start until then.
void BM_BattleFrameUnderSkillsAndForms(benchmark::State& state) {
    bench::SeededData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    if (DuLieu* db = DuLieu::sharedDB(); db->OpenDBWithFileName("db.db")) {
        db->Execute("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir'");
        db->CloseDB();
    }
    KieuChoi* battle = openFight(state, ModeSurvival);
    if (!battle) return;

    const std::vector<Start>& starts = skillRunStarts();
    FrameTimes times;
    size_t next = 0;
    int waited = 0;
    bool waveBeaten = false;
    for (auto _ : state) {
        waveBeaten = waveBeaten && !battle->state.roundTransition;
        heal(battle->state.heroes);
        waveBeaten ? beatTheWave(*battle) : heal(battle->state.enemies);
        const Start& start = starts[next];
        const bool due = ++waited >= kStartGap && !waveBeaten && start.ready(*battle);
        times.add(due ? timedFrame([&start, battle] { start.tap(*battle); }) : timedFrame(), due);
        if (!due && waited < kStartGiveUp) continue;
        waveBeaten = due && start.beatsTheWave;
        next = (next + 1) % starts.size();
        waited = 0;
        if (next != 0 || !heroAtHighestForm(*battle)) continue;
        state.PauseTiming();
        battle = openFight(state, ModeSurvival);
        state.ResumeTiming();
        if (!battle) return;
    }
    times.report(state);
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
BENCHMARK(BM_BattleFrameUnderSkillsAndForms)->Unit(benchmark::kMillisecond)->MinTime(2.0);
