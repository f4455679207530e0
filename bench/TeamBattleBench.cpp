// One frame of the team battle with its eight fighters mid-exchange: all four pairs trade their
// six-hit melee exchanges. Reports the median frame time, the figure
// the team battle is held to (0.25 ms at most).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "DauDoi/DauDoi.h"
#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "NhanVat/NhanVat.h"
#include "SeededData.h"
#include "common/FirstLaunchSettings.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace {

// A data directory as a first launch leaves it, with a full team, removed again at the end.
class TeamData {
  public:
    TeamData() {
        if (!dir_.made()) return;
        eng::testing::resetWorld();
        eng::Files::setWritablePath(dir_.path().string());
        openSettingsStore();
        for (const FirstLaunchSetting& setting : firstLaunchSettings("9:5:7,27,12,2026"))
            GameSettings().write(setting.key, setting.value);
        GameSettings().set(kUserModeGame, ModeTeam);
        GameSettings().set(kUserMusic, false);
        DuLieu* db = DuLieu::sharedDB();
        ready_ = db->OpenDBWithFileName("db.db") && db->CreateAndSeedAll() &&
                 db->Execute(
                     "UPDATE DataTeam SET Hero1Name = 'Zivir', Hero2Name = 'Kunks', "
                     "Hero3Name = 'Kardoc', Hero4Name = 'Zeveta'");
        db->CloseDB();
    }
    ~TeamData() {
        eng::testing::resetWorld();
        eng::Settings::shared().close();
    }
    bool ready() const { return ready_; }

  private:
    bench::TempDirectory dir_{"zq-team-bench"};
    bool ready_ = false;
};

using bench::median;

DauDoi* runningBattle() {
    const eng::Scene* scene = eng::Director::getInstance()->runningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (std::string(child->typeName()) == "DauDoi") return static_cast<DauDoi*>(child);
    return nullptr;
}

// Nobody falls and the turn machine waits, as in a player's turn: before each frame, outside
// the time measured, every fighter is healed and the hand-over the exchanges arm is taken back,
// so the battle goes on with its eight fighters for as long as the benchmark runs.
void holdBattle(DauDoi& battle) {
    battle.state.nextStepPending = false;
    for (const std::vector<NhanVat*>* side :
         {&battle.state.playerFighters, &battle.state.enemyFighters})
        for (NhanVat* fighter : *side) fighter->SetHeroHp(fighter->GetTotalHeroHp());
}

// Every pair starts an exchange, the player's side and the enemy's by turns.
void startExchanges(DauDoi& battle, bool playersAttack) {
    for (int slot = 0; slot < 4; ++slot) {
        NhanVat* player = battle.state.player(slot);
        NhanVat* enemy = battle.state.enemy(slot);
        if (playersAttack)
            battle.melee.ActionAtack(player, enemy);
        else
            battle.melee.ActionAtack(enemy, player);
    }
}

void BM_TeamBattleFrame(benchmark::State& state) {
    TeamData data;
    if (!data.ready()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    eng::Random::seed(11);
    eng::Director* director = eng::Director::getInstance();
    director->replaceScene(DauDoi::createScene());
    director->stepFrame();
    DauDoi* battle = runningBattle();
    if (!battle || battle->state.playerFighters.size() != 4 ||
        battle->state.enemyFighters.size() != 4) {
        state.SkipWithError("the team battle did not open with four fighters a side");
        return;
    }
    // The run-in ends and the first turn opens.
    director->advanceSeconds(4);

    std::vector<double> frameMs;
    int frame = 0;
    bool playersAttack = true;
    // An exchange lasts 2.75 s: a new round of four starts every 2.5 s.
    constexpr int kExchangeFrames = 150;
    for (auto _ : state) {
        if (frame % kExchangeFrames == 0) {
            state.PauseTiming();
            startExchanges(*battle, playersAttack);
            playersAttack = !playersAttack;
            state.ResumeTiming();
        }
        ++frame;
        holdBattle(*battle);
        const auto start = std::chrono::steady_clock::now();
        director->stepFrame();
        const auto end = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = median(frameMs);
}

}  // namespace

BENCHMARK(BM_TeamBattleFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
