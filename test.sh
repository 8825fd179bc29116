#!/usr/bin/env bash
# Builds everything and runs every test; non-zero on any failure. Every stage runs even
# when an earlier one failed, so one run shows all that is wrong.
#  1. the normal tree (build/main): every CTest test;
#  2. the same suite built with AddressSanitizer, LeakSanitizer and
#     UndefinedBehaviorSanitizer (build/asan), where any report fails its test; the
#     window smoke and end-to-end runs stay with stage 1;
#  3. every reader of outside input under libFuzzer for a bounded time (build/fuzz).
# Between stages 1 and 2 every C++ source is checked against .clang-format.
# For a quick local run: VORBANE_SKIP_ASAN=1 leaves out stage 2, VORBANE_SKIP_FUZZ=1
# stage 3. CI runs all three. Build output goes to stderr.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build/main}"
ASAN_BUILD_DIR="${ASAN_BUILD_DIR:-$ROOT/build/asan}"
JOBS="$(nproc)"
export QT_QPA_PLATFORM=offscreen
failed=()

# Each stage is one && chain: inside `( ... ) || ...` bash ignores set -e.
(
  BUILD_DIR="$BUILD_DIR" "$ROOT/tools/build.sh" &&
    cd "$BUILD_DIR" &&
    ctest --output-on-failure -j"$JOBS" --timeout 300
) || failed+=(tests)

# Every C++ source as .clang-format lays it out (clang-format comes with the build's
# packages, so this follows the first stage).
"$ROOT/tools/check-format.sh" || failed+=(format)

if [ "${VORBANE_SKIP_ASAN:-0}" != 1 ]; then
  (
    # The test programs carry the same defaults (tests/support/SanitizerDefaults.cpp);
    # set here too for everything else that runs: the test listing at build time and
    # the programs the tests start.
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    BUILD_DIR="$ASAN_BUILD_DIR" "$ROOT/tools/build.sh" -DVORBANE_SANITIZE=ON -DVORBANE_BENCH=OFF &&
      cd "$ASAN_BUILD_DIR" &&
      ctest --output-on-failure -j"$JOBS" --timeout 600 -LE '^(smoke|e2e)$'
  ) || failed+=(sanitizers)
fi

if [ "${VORBANE_SKIP_FUZZ:-0}" != 1 ]; then
  "$ROOT/tools/run-fuzzers.sh" || failed+=(fuzzers)
fi

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
