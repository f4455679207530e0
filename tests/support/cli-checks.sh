# Shared by the zorvik command-line test scripts (sourced, with the zorvik binary as $1): a
# temporary directory, a failure count, and check CODE TEXT ARGS..., which runs zorvik ARGS and
# fails unless it exits with CODE and prints TEXT (stdout or stderr); check_unprivileged does so
# as a user without privileges.
zorvik=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
runner=()

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

check() {
  local want=$1 text=$2
  shift 2
  local out code
  out=$("${runner[@]}" "$zorvik" "$@" 2>&1)
  code=$?
  if [ "$code" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    fail "zorvik $* -> exit $code (wanted $want, text \"$text\"): $out"
  fi
}

# check_unprivileged CODE TEXT ARGS...: the same, run as a user whom file permissions bind (as
# root: "nobody", after handing it the temporary directory).
check_unprivileged() {
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$dir"
    chown -R 65534:65534 "$dir"
    runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  check "$@"
  runner=()
}

