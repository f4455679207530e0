#!/bin/bash
# Installs what is missing, builds the game and runs it; extra arguments go to zorvik.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZQ_TESTS=OFF -DZQ_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target zorvik
data_dir="${ZQ_DATA_DIR:-$HOME/.local/share/zorvikquelmar}"
mkdir -p "$data_dir"
exec ./build/platform/desktop/zorvik --data-dir "$data_dir" --assets assets "$@"
