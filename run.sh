#!/usr/bin/env bash
# ./run.sh                       the map editor on the bundled sample data
# ./run.sh placement|materials|transitions|converter [args]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build/main}"
# The same tree and settings as ./test.sh, so neither run reconfigures the other's.
BUILD_DIR="$BUILD_DIR" "$ROOT/tools/build.sh"
OUT="$BUILD_DIR/out"
what="${1:-editor}"; [ $# -gt 0 ] && shift
case "$what" in
  editor)      prog="$OUT/orvan-host" ;;
  placement)   prog="$OUT/zetmor" ;;
  materials)   prog="$OUT/sarnoth" ;;
  transitions) prog="$OUT/fesk" ;;
  converter)   exec "$OUT/pelgrave" "$@" ;;
  *) echo "usage: $0 [editor|placement|materials|transitions|converter] [args]" >&2; exit 2 ;;
esac
if [ ! -x "$prog" ]; then
  echo "$what is not built yet." >&2; exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "$what is a window program and needs a display: run it on a desktop, or as 'xvfb-run $0 $what'." >&2
  exit 1
fi
exec "$prog" "$@"
