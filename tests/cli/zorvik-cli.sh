#!/bin/bash
# The zorvik command line: exit codes and messages of good and bad invocations.
set -u
source "$(dirname "$0")/../support/cli-checks.sh"

printf 'expect scene DemoScene\nexpect scene Nothing\n' >"$dir/failing.scn"
printf 'frobnicate\n' >"$dir/bad-command.scn"
printf 'tap //lockedButton\nframes 1\nexpect text touchLabel "ended 334 142"\n' >"$dir/size.scn"
data="$dir/data"

check 2 "--data-dir is required" --headless
check 2 "usage: zorvik --headless --data-dir DIR" --headless --fast
check 2 "unknown argument \"--fast\"" --headless --data-dir "$data" --fast
check 2 "--seed needs a value" --headless --data-dir "$data" --seed
check 2 "bad value \"x\" for --seed" --headless --data-dir "$data" --seed x
check 2 "bad value \"4294967296\" for --seed" --headless --data-dir "$data" --seed 4294967296
check 2 "bad value \"2026-13-01 00:00:00\" for --clock" --headless --data-dir "$data" \
  --clock "2026-13-01 00:00:00"
check 2 "bad value \"800\" for --size" --headless --data-dir "$data" --size 800
check 2 "bad value \"0x600\" for --size" --headless --data-dir "$data" --size 0x600
check 2 "bad value \"-1\" for --seconds" --headless --data-dir "$data" --seconds -1
check 2 "bad value \"1000001\" for --seconds" --headless --data-dir "$data" --seconds 1000001
check 2 "bad value \"1e300\" for --seconds" --headless --data-dir "$data" --seconds 1e300
long=$(printf '9%.0s' $(seq 200))
check 2 "bad value \"${long:0:80}...\" for --seed" --headless --data-dir "$data" --seed "$long"
check 2 "unknown argument \"--${long:0:78}...\"" --headless --data-dir "$data" "--$long"
check 2 "bad value \"8193x600\" for --size" --headless --data-dir "$data" --size 8193x600
check 2 "bad value \"800x8193\" for --size" --headless --data-dir "$data" --size 800x8193
check 0 "usage: zorvik --headless --data-dir DIR" --help
check 0 "WxH is at most 8192x8192; S is at most 1000000 seconds." --help
check 2 "cannot use data directory" --headless --data-dir "$dir/failing.scn" --seconds 1

check 0 "" --headless --data-dir "$dir/new/nested" --demo --seed 3 --clock "2026-03-04 10:00:00" \
  --seconds 2
test -d "$dir/new/nested" || fail "the data directory was not created"
check 1 "FAIL line 2: expected scene Nothing, got scene DemoScene" --headless --data-dir "$data" \
  --demo --script "$dir/failing.scn"
check 1 "1 passed, 1 failed" --headless --data-dir "$data" --demo --script "$dir/failing.scn"
check 2 "ERROR line 1: unknown command \"frobnicate\"" --headless --data-dir "$data" --demo \
  --script "$dir/bad-command.scn"
check 2 "ERROR: cannot read script" --headless --data-dir "$data" --script "$dir/none.scn"
check 2 "ERROR: cannot read script $dir" --headless --data-dir "$data" --demo --script "$dir"
check 2 "ERROR: script /dev/zero is larger than" --headless --data-dir "$data" --demo \
  --script /dev/zero
check 0 "1 passed, 0 failed" --headless --data-dir "$data" --demo --size 667x384 \
  --script "$dir/size.scn"

# The random player: its flags, a clean play, and a fault found, reported and replayed.
check 2 "--monkey needs --headless" --data-dir "$data" --monkey 1
check 2 "--leave and --seldom need --monkey" --headless --data-dir "$data" --leave CuaHang
check 2 "bad value \"KieuChoi//\" for --seldom" --headless --data-dir "$data" --seldom KieuChoi// \
  --monkey 1
check 2 "bad value \"x\" for --monkey" --headless --data-dir "$data" --monkey x
check 2 "bad value \"16667.5\" for --monkey" --headless --data-dir "$data" --monkey 16667.5
check 2 "bad value \"A=$dir/none.scn\" for --leave" --headless --data-dir "$data" \
  --leave "A=$dir/none.scn" --monkey 1
check 2 "--monkey goes without --seconds and --screenshot" --headless --data-dir "$data" \
  --monkey 1 --seconds 1
check 0 "random player: seed 3, 0.5 virtual minutes" --headless --data-dir "$dir/played" --demo \
  --seed 3 --monkey 0.5
check 0 "  DemoScene 1 (30.000 s)" --headless --data-dir "$dir/played" --demo --seed 3 --monkey 0.5
printf 'wait 1\nset int kUserGems -5\n' >"$dir/spoiled.scn"
check 1 "of virtual time, seed 4, scene DemoScene: setting kUserGems is -5, outside 0 to 2^31" \
  --headless --data-dir "$dir/spoiling" --demo --seed 4 --clock "2026-03-04 10:00:00" \
  --script "$dir/spoiled.scn" --monkey 1
check 1 "replay: $dir/spoiling2/monkey-seed-4.scn" --headless --data-dir "$dir/spoiling2" --demo \
  --seed 4 --clock "2026-03-04 10:00:00" --script "$dir/spoiled.scn" --monkey 1
head -n 1 "$dir/spoiling/monkey-seed-4.scn" | grep -qF '# args: --seed 4 --clock "2026-03-04 10:00:00" --demo' ||
  fail "the replay does not start with the run's flags"
check 1 "expected the application's invariants to hold, got setting kUserGems is -5" --headless \
  --data-dir "$dir/replayed" --seed 4 --clock "2026-03-04 10:00:00" --demo \
  --script "$dir/spoiling/monkey-seed-4.scn"

# Relaunch: the second run on the same data takes the later-launch path; the tables stay as seeded.
game="$dir/game"
printf 'expect setting kUserUpdate 4\nexpect hidden statusLabel\nwait 2.05\nexpect scene TrangChu\nexpect setting kUserModeGame 0\nexpect sql "SELECT COUNT(*) FROM DataMap" 165\nexpect sql "SELECT COUNT(*) FROM DataMapTeam" 88\n' >"$dir/relaunch.scn"
check 0 "" --headless --data-dir "$game" --seconds 5
check 0 "6 passed, 0 failed" --headless --data-dir "$game" --script "$dir/relaunch.scn"

# The database: a directory in its place stops the start; a file that is not one is kept aside and
# the first launch makes it anew; a write-protected one stops the start.
mkdir -p "$dir/dbdir/db.db"
check 2 "zorvik: cannot use the database $dir/dbdir/db.db: it is a directory" --headless \
  --data-dir "$dir/dbdir" --seconds 1
mkdir -p "$dir/garbage"
printf 'not a database at all, but long enough to look like a file of one...' >"$dir/garbage/db.db"
printf 'wait 1.6\nexpect sql "SELECT COUNT(*) FROM DataHero" 17\nexpect setting kUserUpdate 4\n' \
  >"$dir/seeded.scn"
check 0 "zorvik: the database $dir/garbage/db.db was not a database (file is not a database); kept as $dir/garbage/db.db.corrupt-1 and made anew" \
  --headless --data-dir "$dir/garbage" --script "$dir/seeded.scn"
cmp -s "$dir/garbage/db.db.corrupt-1" <(printf 'not a database at all, but long enough to look like a file of one...') ||
  fail "the damaged database was not kept as it was"
chmod 444 "$dir/garbage/db.db"
check_unprivileged 2 "zorvik: cannot use the database $dir/garbage/db.db: it cannot be written" \
  --headless --data-dir "$dir/garbage" --seconds 1

# A write-protected settings store is refused at start rather than opened for reading only.
locked="$dir/locked"
check 0 "" --headless --data-dir "$locked" --demo --seconds 1
chmod 444 "$locked/settings.sqlite"
check_unprivileged 2 "zorvik: settings store $locked/settings.sqlite can only be read" --headless \
  --data-dir "$locked" --demo --seconds 1

exit $((failures > 0))
