#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz in their own tree (clang, ASan + UBSan,
# only the GUI-free libraries) and runs each for a bounded time, several at once.
# Non-zero when any target finds a crash, hang, leak or sanitizer report.
#   FUZZ_SECONDS   time per target (default 20)
#   FUZZ_JOBS      targets run at once (default: number of processors)
#   FUZZ_TARGETS   names to run, e.g. "ini xml" (default: all)
#   FUZZ_BUILD_DIR build tree (default build/fuzz)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build/fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-20}"
JOBS="${FUZZ_JOBS:-$(nproc)}"

"$ROOT/tools/deps.sh"
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" \
  -DVORBANE_FUZZ=ON -DVORBANE_BENCH=OFF >&2
cmake --build "$BUILD" -j"$(nproc)" --target fuzzers >&2

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for src in "$ROOT"/tests/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/vorbane-fuzz-run.XXXXXX")"
# The targets' own scratch files: in memory where possible, removed even after a crash.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  FUZZ_SCRATCH="$(mktemp -d /dev/shm/vorbane-fuzz-run.XXXXXX)"
else
  FUZZ_SCRATCH="$WORK/scratch"
  mkdir -p "$FUZZ_SCRATCH"
fi
export FUZZ_SCRATCH
trap 'rm -rf "$WORK" "$FUZZ_SCRATCH"' EXIT
LOGS="$BUILD/fuzz-logs"
ARTEFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$LOGS" "$ARTEFACTS"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local name="$1" exe="$BUILD/fuzz/fuzz_$1"
  # A working copy of the seeds: what the run adds stays out of the source tree.
  local corpus="$WORK/$name"
  mkdir -p "$corpus"
  if [ -d "$ROOT/tests/fuzz/corpus/$name" ]; then cp -R "$ROOT/tests/fuzz/corpus/$name/." "$corpus/"; fi
  # The sample catalogue seeds its reader from its one copy, in data/.
  if [ "$name" = catalogue ]; then cp "$ROOT/data/items.xml" "$corpus/sample.xml"; fi
  local dict=()
  [ -f "$ROOT/tests/fuzz/$name.dict" ] && dict=(-dict="$ROOT/tests/fuzz/$name.dict")
  rm -rf "$ARTEFACTS/$name"; mkdir -p "$ARTEFACTS/$name"
  local rc=0
  "$exe" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$ARTEFACTS/$name/" "${dict[@]}" "$corpus" >"$LOGS/$name.log" 2>&1 || rc=$?
  # Belt and braces: any sanitizer summary counts even if the run ended normally.
  if [ "$rc" = 0 ] && grep -qE 'SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' "$LOGS/$name.log"; then
    rc=99
  fi
  echo "$rc" >"$WORK/$name.rc"
}

start=$SECONDS
running=0
for name in "${targets[@]}"; do
  if [ ! -x "$BUILD/fuzz/fuzz_$name" ]; then echo "no fuzz target $name" >&2; exit 2; fi
  if [ "$running" -ge "$JOBS" ]; then wait -n || true; running=$((running - 1)); fi
  run_one "$name" &
  running=$((running + 1))
done
wait

failed=0
for name in "${targets[@]}"; do
  rc="$(cat "$WORK/$name.rc" 2>/dev/null || echo 98)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$LOGS/$name.log" | tail -1)"
  if [ "$rc" = 0 ]; then
    echo "fuzz $name: ok, ${runs:-?} runs" >&2
  else
    failed=1
    echo "fuzz $name: FAILED (exit $rc), log $LOGS/$name.log" >&2
    grep -E 'ERROR: |FUZZ CHECK|runtime error:|SUMMARY:|Test unit written to' "$LOGS/$name.log" | head -20 >&2 || true
    for a in "$ARTEFACTS/$name"/*; do
      [ -f "$a" ] && echo "  reproduce: $BUILD/fuzz/fuzz_$name $a" >&2
    done
  fi
done
echo "fuzz stage: ${#targets[@]} targets, $((SECONDS - start)) s of running" >&2
exit "$failed"
