// What the battle's benchmarks set up alike: the battle of a mode opened past its entrance on
// the seeded database, everyone healed between frames, full Ki, the busiest pair of skills at
// once, and the thread's own processor clock.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"
#include "tests/support/PastTheTutorials.h"

namespace bench {

inline KieuChoi* runningBattle() {
    const eng::Scene* scene = eng::Director::getInstance()->runningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (std::string(child->typeName()) == "KieuChoi") return static_cast<KieuChoi*>(child);
    return nullptr;
}

// The battle of the mode on a seeded database, opened past its entrance; null (with the
// benchmark's error) when it did not open with its enemies.
inline KieuChoi* openFight(benchmark::State& state, int mode) {
    game::test::settlePastTheTutorials(mode);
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

inline void heal(const std::vector<NhanVat*>& fighters) {
    for (NhanVat* fighter : fighters) fighter->SetHeroHp(fighter->GetTotalHeroHp());
}

inline void healEveryone(KieuChoi& battle) {
    heal(battle.state.heroes);
    heal(battle.state.enemies);
}

inline void fullKi(NhanVat* fighter) {
    fighter->hud.kiBar->setPercentage(100);
    fighter->hud.kiTrailBar->setPercentage(100);
}

// The hero fires its beam from the skill menu into the enemies, and the first enemy fires its
// big wave at the same moment. The game plays one skill at a time, so this is more than any
// frame of a fight carries; the wave is aimed at no one, as its hit would stop the hero's beam.
inline void fireBeamAndWave(KieuChoi& battle) {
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
inline double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace bench
