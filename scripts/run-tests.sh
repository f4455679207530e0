#!/bin/bash
# Installs what is missing, builds under AddressSanitizer and UBSan, and runs every test. A
# compiler warning fails the build. ZQ_JOBS sets how many compile and test jobs run at once
# (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_BENCH=OFF -DZQ_WERROR=ON \
  >/dev/null
cmake --build build-test -j"${ZQ_JOBS:-$(nproc)}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-test --output-on-failure -j"${ZQ_JOBS:-$(nproc)}" --timeout 300
