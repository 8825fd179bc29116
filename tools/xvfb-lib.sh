# shellcheck shell=bash
# A virtual X display for the GUI runs (tools/xvfb-screenshot.sh, tests/e2e/lib.sh).
# Source it; nothing runs on sourcing.

XVFB_PID=""

# xvfb_stop_pid <pid>: TERM, a grace period, then KILL.
xvfb_stop_pid() {
    local pid="$1"
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

# xvfb_start <work dir> [wrapper command...]: starts Xvfb (through the wrapper, when given)
# and exports DISPLAY; XVFB_PID is its process. Its output goes to <work dir>/xvfb.log.
# False when the display did not come up. Xvfb picks a free display number itself
# (-displayfd), so parallel runs never collide.
xvfb_start() {
    local work="$1" num=""
    shift
    "$@" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        num="$(head -n1 "$work/display" 2>/dev/null)"
        [[ "$num" =~ ^[0-9]+$ ]] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [[ "$num" =~ ^[0-9]+$ ]] || return 1
    export DISPLAY=":$num"
}

# xvfb_find_window <caption>: the id of a visible window with exactly that caption, or nothing.
xvfb_find_window() {
    local caption="$1" pattern id
    # xdotool matches a regular expression without regard to case: check the exact title too.
    pattern="^$(printf '%s' "$caption" | sed 's/[][\.*^$(){}?+|/]/\\&/g')\$"
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$caption" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
