# Shared by the zorvik command-line test scripts (sourced, with the zorvik binary as $1): a
# temporary directory, a failure count, and check CODE TEXT ARGS..., which runs zorvik ARGS and
# fails unless it exits with CODE and prints TEXT (stdout or stderr).
zorvik=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

check() {
  local want=$1 text=$2
  shift 2
  local out code
  out=$("$zorvik" "$@" 2>&1)
  code=$?
  if [ "$code" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    fail "zorvik $* -> exit $code (wanted $want, text \"$text\"): $out"
  fi
}
