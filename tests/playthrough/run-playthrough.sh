#!/bin/bash
# Plays a new player's first session from an empty data directory and the steps that follow it
# (the inventory and the shop, a story map won and the next one lost, a free map won, an arena
# run, the first boss won, a team battle with the heroes it needs bought), then relaunches on the
# same directory and checks that nothing earned was lost; each script with its own flags.
# usage: run-playthrough.sh ZORVIK
set -euo pipefail
zorvik=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/first-session.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/next-steps.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/story-battle.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/story-lost.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/free-map.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/arena.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/boss.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/team-battle.scn" "$dir"
bash "$here/../scenarios/run-scenario.sh" "$zorvik" "$here/relaunch.scn" "$dir"
