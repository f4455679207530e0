// How many file syncs SQLite asks of the system in each run of a benchmark, counted by the
// killed-run tests' file layer, which becomes the default for every file opened after it is made.
#pragma once

#include <benchmark/benchmark.h>

#include "tests/support/CountingVfs.h"

namespace bench {

class SyncCount {
  public:
    SyncCount() { eng::test::installCountingVfs(0); }
    // From here on the syncs are counted.
    void start() { first_ = eng::test::countedSyncs(); }
    // The syncs since the start, per run, as the benchmark's "syncs" counter.
    void report(benchmark::State& state) const {
        const double runs = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
        state.counters["syncs"] = static_cast<double>(eng::test::countedSyncs() - first_) / runs;
    }

  private:
    long first_ = 0;
};

}  // namespace bench
