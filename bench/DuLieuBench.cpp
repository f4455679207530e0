// The first launch's database work: the nine tables and their 402 rows in one transaction,
// against the same statements each committed on its own, on the same disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"
#include "SeededData.h"
#include "common/DataSchema.h"
#include "engine/services/Files.h"

namespace {

// A fresh directory under the system's temporary directory, removed again at the end.
class BenchDirectory {
  public:
    BenchDirectory() { eng::Files::setWritablePath(dir.path().string()); }
    void removeDatabase() const { std::filesystem::remove(dir.path() / "db.db"); }

  private:
    bench::TempDirectory dir{"zq-dulieu-bench"};
};

void statementByStatement(DuLieu* db) {
    for (const TableSeed& seed : kTableSeeds) {
        db->CreateTable(findDataTable(seed.table)->createStatement);
        seed.insertRows(*db);
    }
}

template <class Seed>
void runSeeding(benchmark::State& state, Seed seed) {
    BenchDirectory dir;
    DuLieu* db = DuLieu::sharedDB();
    for (auto _ : state) {
        state.PauseTiming();
        dir.removeDatabase();
        state.ResumeTiming();
        db->OpenDBWithFileName("db.db");
        seed(db);
        db->CloseDB();
    }
    db->OpenDBWithFileName("db.db");
    if (db->GetDataMap().size() != 165 || db->GetDataMapTeam().size() != 88) {
        state.SkipWithError("the seeded file is incomplete");
    }
    db->CloseDB();
}

void BM_FirstLaunchSeeding(benchmark::State& state) {
    runSeeding(state, [](DuLieu* db) { db->CreateAndSeedAll(); });
}

void BM_SeedingStatementByStatement(benchmark::State& state) {
    runSeeding(state, statementByStatement);
}

}  // namespace

BENCHMARK(BM_FirstLaunchSeeding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeedingStatementByStatement)->Unit(benchmark::kMillisecond)->MinTime(2.0);
