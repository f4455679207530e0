#!/bin/bash
# Runs the random player for MINUTES of virtual time on SEED in a fresh temporary data directory,
# from where the script START (a file of this folder) leaves the first launch. The battles' pause
# buttons and the team-map selection's close are pressed seldom, so that fights are played on to
# the results and team maps are chosen rather than left within seconds. Each SCREEN named after
# START must be among the screens the run visited, so that a change that makes one unreachable
# from that start fails. A fault's replay is kept in the working directory as monkey-seed-SEED.scn.
# usage: run-monkey.sh ZORVIK SEED MINUTES START [SCREEN...]
set -uo pipefail
zorvik=$1
seed=$2
minutes=$3
start=$4
shift 4
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$zorvik" --headless --data-dir "$dir" --seed "$seed" --clock "2026-12-27 09:05:07" \
  --script "$here/$start" --seldom KieuChoi//pauseButton,DauDoi//pauseButton,DauDoiLoad//closeButton \
  --monkey "$minutes" | tee "$dir/run.log"
code=$?
if [ -f "$dir/monkey-seed-$seed.scn" ]; then
  cp "$dir/monkey-seed-$seed.scn" "monkey-seed-$seed.scn"
  echo "replay kept as $PWD/monkey-seed-$seed.scn"
fi
[ $code -ne 0 ] && exit $code
# The visited list's lines read "  SCREEN COUNT (TIME)".
for screen in "$@"; do
  if ! sed -n '/^screens visited/,$p' "$dir/run.log" | grep -q "^  $screen "; then
    echo "run-monkey: $screen was not visited on seed $seed from $start"
    code=1
  fi
done
exit $code
