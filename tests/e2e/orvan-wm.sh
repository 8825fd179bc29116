#!/usr/bin/env bash
# The map editor under a window manager (openbox): its outer frame, the client area with
# the frame that the manager puts around it, stands in the middle of the screen.
#   orvan-wm.sh <orvan-host program> <artefacts dir>   (orvan.so and data/ beside the host)
set -u
. "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "usage: $0 <orvan-host> <artefacts dir>" >&2; exit 2; }
program="$(realpath "$1")"
command -v openbox >/dev/null || e2e_fail "openbox is not installed (tools/deps.sh)"

e2e_init "$2"
e2e_start_display
timeout -k 5 "$E2E_LIFETIME" openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
wm=$!
e2e_on_exit "xvfb_stop_pid $wm"
# The manager is up once it has claimed the screen.
e2e_wait_until 10 "openbox did not start" \
    sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

e2e_start "$(dirname "$program")" "$program"
win=$(e2e_wait_window "Harnwick - Vire Editor" 30) || exit 1
read -r screen_w screen_h < <(xdpyinfo |
    awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# The frame's extents as the manager states them, and the client's place on the screen.
frame_of() {
    local extents geometry
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    geometry=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { print x, y, w, h }')
    IFS=, read -r fl fr ft fb <<<"$extents"
    read -r cx cy cw ch <<<"$geometry"
    echo $((cx - fl)) $((cy - ft)) $((cw + fl + fr)) $((ch + ft + fb))
}
# Centred: twice the left edge plus the width is the screen's width, within the pixel
# that an odd difference leaves.
centred() {
    local x y w h
    read -r x y w h < <(frame_of) || return 1
    local dx=$((2 * x + w - screen_w)) dy=$((2 * y + h - screen_h))
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1))
}
deadline=$((SECONDS + 10))
until centred; do
    ((SECONDS <= deadline)) ||
        e2e_fail "the outer frame (x y w h: $(frame_of)) is not centred on ${screen_w}x$screen_h"
    sleep 0.1
done
read -r x y w h < <(frame_of)
e2e_shot "$E2E_ARTEFACTS/e2e-orvan-wm.png"
e2e_log "orvan under openbox: outer frame ${w}x$h at $x,$y on ${screen_w}x$screen_h"
