#!/bin/bash
# Runs one scenario script in a fresh temporary data directory, or in DIR when one is given (kept,
# for a script that follows on the same data). A first line of the form "# args: --demo --seed 7"
# gives the script's own zorvik flags (quotes group words).
# usage: run-scenario.sh ZORVIK SCRIPT [DIR]
set -euo pipefail
zorvik=$1
script=$2
if [ $# -ge 3 ]; then
  dir=$3
else
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
fi
extra=()
args_line=$(head -n 1 "$script" | sed -n 's/^#[[:space:]]*args:[[:space:]]*//p')
if [ -n "$args_line" ]; then
  # xargs splits on blanks and honours quotes without running anything.
  mapfile -t extra < <(printf '%s\n' "$args_line" | xargs -n 1 printf '%s\n')
fi
"$zorvik" --headless --data-dir "$dir" "${extra[@]}" --script "$script"
