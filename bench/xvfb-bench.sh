#!/usr/bin/env bash
# Runs a window benchmark on the X platform, on a virtual display of its own (no window
# manager), for example:
#   bench/xvfb-bench.sh build/main/bench/bench_editor_xwindows --benchmark_repetitions=5
# `xvfb-run -a -s "-screen 0 1280x1024x24" <benchmark> ...` does the same.
set -euo pipefail
. "$(cd "$(dirname "$0")/.." && pwd)/tools/xvfb-lib.sh"
[ $# -ge 1 ] || { echo "usage: $0 <benchmark> [benchmark options]" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/vorbane-xbench.XXXXXX")"
trap 'xvfb_stop_pid "$XVFB_PID"; rm -rf "$work"' EXIT
xvfb_start "$work" || { cat "$work/xvfb.log" >&2; echo "$0: Xvfb did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
