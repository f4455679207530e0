#!/bin/bash
# Runs the random player for MINUTES of virtual time on SEED in a fresh temporary data directory,
# from where the script START (a file of this folder) leaves the first launch. Screens still being
# built are left as soon as they open: the team battle's stand-ins by going back to where the play
# began, the battle as if its fight had ended with 0, 1 or 3 stars, so that the results follow. A
# fault's replay is kept in the working directory as monkey-seed-SEED.scn.
# usage: run-monkey.sh ZORVIK SEED MINUTES START
set -uo pipefail
zorvik=$1
seed=$2
minutes=$3
start=$4
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$zorvik" --headless --data-dir "$dir" --seed "$seed" --clock "2026-12-27 09:05:07" \
  --script "$here/$start" \
  --leave DauDoiLoad,DauDoi \
  --leave "KieuChoi=$here/battle-stars-0.scn" --leave "KieuChoi=$here/battle-stars-1.scn" \
  --leave "KieuChoi=$here/battle-stars-3.scn" \
  --monkey "$minutes"
code=$?
if [ -f "$dir/monkey-seed-$seed.scn" ]; then
  cp "$dir/monkey-seed-$seed.scn" "monkey-seed-$seed.scn"
  echo "replay kept as $PWD/monkey-seed-$seed.scn"
fi
exit $code
