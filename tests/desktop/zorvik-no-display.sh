#!/bin/bash
# zorvik's window mode where there is no display: it stops at once with a word on what to do
# instead, before the game touches its data; a video driver asked for by name still runs.
set -u
source "$(dirname "$0")/../support/cli-checks.sh"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
check 2 "zorvik: no display: run with --headless, or under xvfb-run" --data-dir "$dir/data" --demo \
  --seconds 1
[ ! -e "$dir/data" ] || fail "the window mode without a display touched its data directory"
check 0 "" --headless --data-dir "$dir/data" --demo --seconds 1

# SDL's video drivers leak on unload, which the leak checker would report as ours.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
check 0 "" --data-dir "$dir/data" --demo --seconds 1

exit $((failures > 0))
