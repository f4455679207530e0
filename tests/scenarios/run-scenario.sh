#!/bin/sh
# Runs one scenario script in a fresh temporary data directory.
set -e
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$1" --headless --data-dir "$dir" --script "$2"
