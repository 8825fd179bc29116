#!/usr/bin/env bash
# Runs a window benchmark on the X platform, on a virtual display of its own (no window
# manager), for example:
#   bench/xvfb-bench.sh build/main/bench/bench_editor_xwindows --benchmark_repetitions=5
# `xvfb-run -a -s "-screen 0 1280x1024x24" <benchmark> ...` does the same.
exec "$(cd "$(dirname "$0")/.." && pwd)/tools/xvfb-run.sh" "$@"
