#!/bin/bash
# zorvik's screenshots: --screenshot after a run of seconds or a script, the script's own
# screenshot command, and the invocations that cannot take one.
set -u
source "$(dirname "$0")/../support/cli-checks.sh"

# size_of FILE: "W H" when FILE is a PNG, from its header; nothing otherwise.
size_of() {
  [ "$(od -An -tx1 -N8 "$1" 2>/dev/null | tr -d ' \n')" = "89504e470d0a1a0a" ] || return
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

data="$dir/data"
check 0 "" --headless --data-dir "$data" --demo --seconds 1 --screenshot "$dir/frame.png"
[ "$(size_of "$dir/frame.png")" = "1334 768" ] || fail "frame.png is not a 1334 x 768 PNG"
check 0 "" --headless --data-dir "$data" --demo --size 667x384 --seconds 1 \
  --screenshot "$dir/small.png"
[ "$(size_of "$dir/small.png")" = "667 384" ] || fail "small.png is not a 667 x 384 PNG"

# The script's screenshots come at their place in it: the tap changes the title between them.
printf 'screenshot %s\ntap //playButton\nwait 0.5\nscreenshot %s\n' \
  "$dir/before.png" "$dir/after.png" >"$dir/shots.scn"
check 0 "0 passed, 0 failed" --headless --data-dir "$data" --demo --script "$dir/shots.scn" \
  --screenshot "$dir/last.png"
for f in before after last; do
  [ "$(size_of "$dir/$f.png")" = "1334 768" ] || fail "$f.png is not a 1334 x 768 PNG"
done
cmp -s "$dir/before.png" "$dir/after.png" && fail "the tap changed nothing between the shots"
cmp -s "$dir/after.png" "$dir/last.png" || fail "the last frame differs from the script's last shot"

check 2 "--screenshot needs --headless and --script or --seconds" --data-dir "$data" --seconds 1 \
  --screenshot "$dir/x.png"
check 2 "--screenshot needs --headless and --script or --seconds" --headless --data-dir "$data" \
  --screenshot "$dir/x.png"
check 2 "--script needs --headless" --data-dir "$data" --script "$dir/shots.scn"
check 1 "cannot write $dir/missing/x.png" --headless --data-dir "$data" --demo --seconds 1 \
  --screenshot "$dir/missing/x.png"
printf 'screenshot %s\n' "$dir/missing/y.png" >"$dir/bad-shot.scn"
check 1 "FAIL line 1: expected a screenshot in \"$dir/missing/y.png\", got cannot write" \
  --headless --data-dir "$data" --demo --script "$dir/bad-shot.scn"

exit $((failures > 0))
