#!/bin/bash
# zorvik's window mode where there is no display: it stops at once with a word on what to do
# instead, before the game touches its data, and run-game.sh before it builds; a video driver
# asked for by name still runs.
set -u
source "$(dirname "$0")/../support/cli-checks.sh"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
check 2 "zorvik: no display: run with --headless, or under xvfb-run" --data-dir "$dir/data" --demo \
  --seconds 1
[ ! -e "$dir/data" ] || fail "the window mode without a display touched its data directory"
check 0 "" --headless --data-dir "$dir/data" --demo --seconds 1

# scripts/run-game.sh says the same, with the same exit code, before it installs or builds
# anything: the tools it would run first are stand-ins that leave a mark.
said=$("$zorvik" --data-dir "$dir/data" --demo 2>&1)
tools=$dir/tools
mkdir -p "$tools"
for tool in apt-get cmake dpkg-query; do
  printf '#!/bin/sh\ntouch "%s/ran"\nexit 1\n' "$tools" >"$tools/$tool"
  chmod +x "$tools/$tool"
done
out=$(PATH="$tools:$PATH" bash "$(dirname "$0")/../../scripts/run-game.sh" --demo 2>&1)
code=$?
[ "$code" -eq 2 ] && [ "$out" = "$said" ] ||
  fail "run-game.sh without a display -> exit $code (wanted 2, text \"$said\"): $out"
[ ! -e "$tools/ran" ] || fail "run-game.sh without a display installed or built first"

# SDL's video drivers leak on unload, which the leak checker would report as ours.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
check 0 "" --data-dir "$dir/data" --demo --seconds 1

exit $((failures > 0))
