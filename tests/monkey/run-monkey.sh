#!/bin/bash
# Runs the random player for MINUTES of virtual time on SEED in a fresh temporary data directory,
# from where the script START (a file of this folder) leaves the first launch. The battles' pause
# buttons are pressed seldom, so that their fights are played on to the results rather than given
# up within seconds. A fault's replay is kept in the working directory as monkey-seed-SEED.scn.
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
  --script "$here/$start" --seldom KieuChoi//pauseButton,DauDoi//pauseButton --monkey "$minutes"
code=$?
if [ -f "$dir/monkey-seed-$seed.scn" ]; then
  cp "$dir/monkey-seed-$seed.scn" "monkey-seed-$seed.scn"
  echo "replay kept as $PWD/monkey-seed-$seed.scn"
fi
exit $code
