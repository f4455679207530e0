#!/bin/bash
# Screens are leaves over the services: no file of a screen or a service includes the header of
# a screen or of a top folder (the application, the table of screens); a screen opens another
# through openScreen (common/Screens.h). Prints every such include with its file and line, and
# fails. With --self-test it runs itself on a made-up tree, which must fail naming its include.
# usage: screen-includes.sh CLASSES_DIR "SCREEN;SCREEN..." "TOP;TOP..."
#        screen-includes.sh --self-test
set -u

# scan CLASSES_DIR SCREENS TOPS: the forbidden includes, one line each; exit 1 when there is one.
scan() {
  local classes=$1 found=0 dir folder file line included
  local -A screen=() top=()
  IFS=';' read -ra list <<<"$2"
  for folder in "${list[@]}"; do screen[$folder]=1; done
  IFS=';' read -ra list <<<"$3"
  for folder in "${list[@]}"; do top[$folder]=1; done
  for dir in "$classes"/*/; do
    folder=$(basename "$dir")
    [ -n "${top[$folder]:-}" ] && continue
    while IFS=: read -r file line included; do
      [ -z "$file" ] && continue
      included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$included")
      local owner=${included%%/*}
      [ "$owner" = "$folder" ] && continue
      if [ -n "${screen[$owner]:-}" ] || [ -n "${top[$owner]:-}" ]; then
        echo "${file#"$classes"/}:$line: $folder includes \"$included\"; a screen opens another through openScreen (common/Screens.h)"
        found=1
      fi
    done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][A-Za-z0-9_]+/' "$dir"*.h "$dir"*.cpp 2>/dev/null)
  done
  return $found
}

# A tree whose screen A includes the screen B and the top T must fail naming both includes; the
# same tree without them must pass.
self_test() {
  local tree out code
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' RETURN
  mkdir -p "$tree"/A "$tree"/B "$tree"/S "$tree"/T
  printf '#include "A/A.h"\n#include "S/S.h"\n' >"$tree/A/A.h"
  printf '#include "A/A.h"\n  #  include "B/B.h"\n#include <T/T.h>\n' >"$tree/A/Open.cpp"
  printf '#include "S/S.h"\n' >"$tree/B/B.h"
  printf '#include "A/A.h"\n#include "B/B.h"\n' >"$tree/T/T.cpp"
  out=$(scan "$tree" "A;B" "T")
  code=$?
  if [ $code -ne 1 ] || ! grep -qF 'A/Open.cpp:2: A includes "B/B.h"' <<<"$out" ||
    ! grep -qF 'A/Open.cpp:3: A includes "T/T.h"' <<<"$out" || [ "$(wc -l <<<"$out")" -ne 2 ]; then
    echo "FAILED: the made-up includes of another screen and of the top were not named: $out"
    return 1
  fi
  printf '#include "A/A.h"\n' >"$tree/A/Open.cpp"
  if ! out=$(scan "$tree" "A;B" "T"); then
    echo "FAILED: a screen that includes only its own and the services' headers was refused: $out"
    return 1
  fi
}

if [ "${1:-}" = --self-test ]; then
  self_test
else
  scan "$@"
fi
