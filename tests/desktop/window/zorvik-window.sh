#!/bin/bash
# zorvik in a window (run under Xvfb): it opens, plays a second of game time and closes through
# the engine's end call; an endless run stopped by SIGTERM (as closing the session does) also
# closes cleanly.
set -u
source "$(dirname "$0")/../../support/cli-checks.sh"

start=$(date +%s%N)
timeout 60 "$zorvik" --data-dir "$dir/data" --demo --seconds 1 || fail "a timed window run exited $?"
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
# Game time follows the real frame time in a window: a second takes about a second.
[ "$elapsed_ms" -ge 900 ] || fail "a second of game time took only $elapsed_ms ms"

"$zorvik" --data-dir "$dir/data" --demo &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the window closed by itself"
kill -TERM "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the window did not close on SIGTERM"
  kill -KILL "$pid"
fi
wait "$pid" || fail "the window run stopped by SIGTERM exited $?"

exit $((failures > 0))
