#!/usr/bin/env bash
# Starts a GUI program on its own virtual X display, waits for the window with the given
# caption, saves a screenshot of the screen and stops the program and the display.
#
#   xvfb-screenshot.sh --caption "<window caption>" --out <png> [--cwd dir] [--timeout s]
#                      [--before-shot "<shell command>"] -- <program> [args...]
#
# --before-shot runs with DISPLAY set and WINDOW_ID holding the window's id, after the
# window has appeared and before the shot (to drive it with xdotool, say); a failure
# fails the run. Exit code 0 on success; 1 when the window never appeared, the program
# died or the hook failed; 2 on bad usage; 3 when the display or the shot failed.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"

usage() {
    echo "usage: $0 --caption <caption> --out <png> [--cwd dir] [--timeout s]" \
         "[--before-shot <cmd>] -- <program> [args...]" >&2
    exit 2
}

caption="" out="" cwd="$PWD" timeout=30 before=""
while (($#)); do
    case "$1" in
        --caption) caption="${2-}"; shift 2 || usage ;;
        --out) out="${2-}"; shift 2 || usage ;;
        --cwd) cwd="${2-}"; shift 2 || usage ;;
        --timeout) timeout="${2-}"; shift 2 || usage ;;
        --before-shot) before="${2-}"; shift 2 || usage ;;
        --) shift; break ;;
        *) usage ;;
    esac
done
(($#)) && [ -n "$caption" ] && [ -n "$out" ] || usage
[[ "$timeout" =~ ^[0-9]+$ ]] || usage
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed (tools/deps.sh)" >&2; exit 3; }
done

work="$(mktemp -d)"
prog_pid=""
cleanup() {
    xvfb_stop_pid "$prog_pid"
    xvfb_stop_pid "$XVFB_PID"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

if ! xvfb_start "$work"; then
    echo "$0: the virtual display did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 3
fi

(cd "$cwd" && QT_QPA_PLATFORM=xcb exec "$@") &
prog_pid=$!

window=""
deadline=$((SECONDS + timeout))
while ((SECONDS <= deadline)); do
    if ! kill -0 "$prog_pid" 2>/dev/null; then
        wait "$prog_pid"
        echo "$0: the program ended (exit code $?) before its window \"$caption\" appeared" >&2
        prog_pid=""
        exit 1
    fi
    window="$(xvfb_find_window "$caption")" && break
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "$0: no window \"$caption\" within $timeout s" >&2
    exit 1
fi

sleep 1  # let it paint
if [ -n "$before" ]; then
    if ! WINDOW_ID="$window" bash -c "$before"; then
        echo "$0: the --before-shot command failed" >&2
        exit 1
    fi
    sleep 0.5
fi
mkdir -p "$(dirname "$out")"
if ! import -window root "$out" || ! [ -s "$out" ]; then
    echo "$0: the screenshot failed" >&2
    exit 3
fi
echo "screenshot of \"$caption\": $out"
exit 0
