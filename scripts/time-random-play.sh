#!/bin/bash
# Times the random player's one virtual hour in a Release build: the play CI runs for 20 minutes,
# from the home after the first launch, on seed 1 (or the one given). Prints the wall time.
# usage: bash scripts/time-random-play.sh [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-1}
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DZQ_SANITIZE=OFF >/dev/null
cmake --build build-rel -j"${ZQ_JOBS:-4}" --target zorvik >/dev/null
start=$(date +%s.%N)
bash tests/monkey/run-monkey.sh build-rel/platform/desktop/zorvik "$seed" 60 past-tutorial.scn |
  grep -E "random player|FAULT"
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { printf "one virtual hour of random play: %.1f s of wall time\n", e - s }'
