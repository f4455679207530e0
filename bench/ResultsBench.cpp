// Building the results screen after a battle with its whole pay-out: the settings it copies, the
// tables it reads, its panel, and the writes of the battle in one transaction, on a seeded
// database on disk. A story win pays two items, the gem bonus and two maps; a team win four heroes'
// map progress and two items. Reports the median build time, the figure the screen is held to.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "KetThuc/KetThuc.h"
#include "SeededData.h"
#include "common/GameSettings.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace {

using bench::median;

struct Battle {
    int mode;
    int winStar;
    // The draws of a pay-out where every drop and the gem bonus hit.
    std::vector<double> draws;
};
const Battle kBattles[] = {
    {1, 3, {1, 1, 7}},
    {8, 2, {1, 1, 2, 7}},
};

void BM_ResultsBuild(benchmark::State& state) {
    const Battle& battle = kBattles[state.range(0)];
    bench::TempDirectory dir("zq-results-bench");
    eng::testing::resetWorld();
    eng::Files::setWritablePath(dir.path().string());
    openSettingsStore();
    DuLieu* db = DuLieu::sharedDB();
    if (!db->OpenDBWithFileName("db.db") || !db->CreateAndSeedAll()) {
        state.SkipWithError("the database could not be seeded");
        return;
    }
    db->Execute(
        "UPDATE DataTeam SET Hero1Name = 'Zivir', Hero2Name = 'Kunks', "
        "Hero3Name = 'Kardoc', Hero4Name = 'Zeveta'");
    db->CloseDB();
    const GameSettings settings;
    settings.set(kUserTutorial, 0);
    settings.set(kUserLastHero, "Zivir");
    settings.set(kUserLastStoryMap, 1);
    settings.set(kUserLastTeamMap, 1);
    settings.set(kUserModeGame, battle.mode);
    settings.set(kUserWinStar, battle.winStar);

    eng::Director* director = eng::Director::getInstance();
    std::vector<double> buildMs;
    for (auto _ : state) {
        eng::Random::script(battle.draws);
        const auto start = std::chrono::steady_clock::now();
        KetThuc* scene = KetThuc::createScene();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scene);
        buildMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        // The scene never runs; the frame's end releases it.
        director->stepFrame();
    }
    state.counters["median_ms"] = median(buildMs);
    eng::testing::resetWorld();
    eng::Settings::shared().close();
}

}  // namespace

BENCHMARK(BM_ResultsBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
