// What storing the settings costs on a store holding the first launch's values: the end of a
// frame that wrote the balances and a time stamp, and an action's row kept with its balance in
// one transaction, beside the same two stored apart. Each also reports the file syncs of a run
// ("syncs"), which a phone's flash makes slow.
#include <benchmark/benchmark.h>

#include <string>

#include "DuLieu/DatabaseSession.h"
#include "SeededData.h"
#include "SyncCount.h"
#include "common/GameSettings.h"
#include "engine/services/Settings.h"

namespace {

// Times `step` with a new number each run, on a fresh seeded data directory.
template <class Step>
void eachRun(benchmark::State& state, Step step) {
    bench::SyncCount syncs;
    bench::SeededData data;
    if (!data.ready()) return state.SkipWithError("no seeded data");
    int n = 0;
    syncs.start();
    for (auto _ : state)
        if (!step(++n)) state.SkipWithError("not kept");
    syncs.report(state);
}

void BM_FrameEndWithThreeSettingsWrites(benchmark::State& state) {
    eachRun(state, [](int n) {
        const GameSettings settings;
        settings.set(kUserHonors, n);
        settings.set(kUserGems, n);
        settings.set(kUserDayOffer, std::to_string(n));
        eng::Settings::shared().commit();
        return true;
    });
}
BENCHMARK(BM_FrameEndWithThreeSettingsWrites)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A purchase of one unit of experience: its count and the gems left, on a session opened for it.
void BM_RowKeptWithItsBalance(benchmark::State& state) {
    eachRun(state, [](int n) {
        DatabaseSession db;
        Transaction transaction(*db);
        db->Execute("UPDATE DataExp SET Number = ? WHERE ID = 1", {n});
        return transaction.commit({{kUserGems, n}});
    });
}
BENCHMARK(BM_RowKeptWithItsBalance)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RowThenItsBalanceApart(benchmark::State& state) {
    eachRun(state, [](int n) {
        bool kept = false;
        {
            DatabaseSession db;
            Transaction transaction(*db);
            db->Execute("UPDATE DataExp SET Number = ? WHERE ID = 1", {n});
            kept = transaction.commit();
        }
        GameSettings().set(kUserGems, n);
        eng::Settings::shared().commit();
        return kept;
    });
}
BENCHMARK(BM_RowThenItsBalanceApart)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
