#!/usr/bin/env bash
# Runs a program on the X platform, on a virtual display of its own (no window manager):
#   tools/xvfb-run.sh <program> [args...]
set -euo pipefail
. "$(cd "$(dirname "$0")" && pwd)/xvfb-lib.sh"
[ $# -ge 1 ] || { echo "usage: $0 <program> [args...]" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/vorbane-xrun.XXXXXX")"
trap 'xvfb_stop_pid "$XVFB_PID"; rm -rf "$work"' EXIT
xvfb_start "$work" || { cat "$work/xvfb.log" >&2; echo "$0: Xvfb did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
