#!/usr/bin/env bash
# Builds everything and runs every test; non-zero on any failure.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build/main}"
BUILD_DIR="$BUILD_DIR" "$ROOT/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" --timeout 300
# Every reader of outside input under libFuzzer for a bounded time; VORBANE_SKIP_FUZZ=1 skips it.
[ "${VORBANE_SKIP_FUZZ:-0}" = 1 ] || "$ROOT/tools/run-fuzzers.sh"
