#!/bin/bash
# Installs what is missing, builds the game and runs it; extra arguments go to zorvik.
set -euo pipefail
cd "$(dirname "$0")/.."
# A window needs a display: without one, stop before the install and the build, with the exit
# code and the words zorvik itself would give (desktop::GameWindow::hasDisplay, kNoDisplay).
window=1
for arg in "$@"; do
  case $arg in --headless | --help) window=0 ;; esac
done
if [ $window = 1 ] && [ -z "${SDL_VIDEODRIVER:-}${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "zorvik: no display: run with --headless, or under xvfb-run" >&2
  exit 2
fi
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZQ_TESTS=OFF -DZQ_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target zorvik
data_dir="${ZQ_DATA_DIR:-$HOME/.local/share/zorvikquelmar}"
mkdir -p "$data_dir"
exec ./build/platform/desktop/zorvik --data-dir "$data_dir" --assets assets "$@"
