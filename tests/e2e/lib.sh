# shellcheck shell=bash
# Shared helpers of the end-to-end runs: one virtual X display per script, the program
# driven from outside with xdotool and xclip, a screenshot kept, everything stopped on exit.
# Source it, then call e2e_init first. Every wait polls against a deadline.

. "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb-lib.sh"

E2E_WORK="" E2E_PROG_PID="" E2E_ARTEFACTS=""
E2E_ON_EXIT=()
# Display and program end by themselves after this long, even when the script is killed
# before its trap runs.
E2E_LIFETIME=110

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_log() { echo "e2e: $*"; }

e2e_cleanup() {
    local rc=$?
    if ((rc != 0)) && [ -n "$E2E_WORK" ] && [ -s "$E2E_WORK/program.log" ]; then
        echo "--- program output:" >&2
        tail -n 40 "$E2E_WORK/program.log" >&2
    fi
    if ((rc != 0)) && [ -n "$XVFB_PID" ] && [ -n "$E2E_ARTEFACTS" ]; then
        # What the screen showed when it went wrong.
        local shot
        shot="$E2E_ARTEFACTS/e2e-$(basename "$0" .sh)-failed.png"
        import -window root "$shot" 2>/dev/null && echo "screen at the failure: $shot" >&2
    fi
    local cmd
    for cmd in "${E2E_ON_EXIT[@]}"; do eval "$cmd"; done
    xvfb_stop_pid "$E2E_PROG_PID"
    xvfb_stop_pid "$XVFB_PID"
    # In the sanitizer build a report that did not stop the program fails the run too.
    if ((rc == 0)) && [ -n "$E2E_WORK" ] &&
        grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$E2E_WORK/program.log" 2>/dev/null; then
        echo "FAIL: the program reported:" >&2
        grep -E -A 20 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$E2E_WORK/program.log" | head -n 40 >&2
        rc=1
    fi
    [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
    exit "$rc"
}

# e2e_on_exit <command>: one more thing to undo on exit, before the program is stopped.
e2e_on_exit() { E2E_ON_EXIT+=("$1"); }

# e2e_init <artefacts dir>: makes a scratch folder and sets the trap.
e2e_init() {
    E2E_ARTEFACTS="$1"
    E2E_WORK="$(mktemp -d "${TMPDIR:-/tmp}/vorbane-e2e.XXXXXX")"
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM
    mkdir -p "$E2E_ARTEFACTS"
    rm -f "$E2E_ARTEFACTS/e2e-$(basename "$0" .sh)-failed.png"  # from an earlier run
}

e2e_start_display() {
    local tool
    for tool in Xvfb xdotool xclip import; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (tools/deps.sh)"
    done
    if ! xvfb_start "$E2E_WORK" timeout -k 5 "$E2E_LIFETIME"; then
        cat "$E2E_WORK/xvfb.log" >&2
        e2e_fail "the virtual display did not start"
    fi
}

# e2e_start <working dir> <program> [args...]: runs the program on the display.
e2e_start() {
    local cwd="$1"
    shift
    (cd "$cwd" && QT_QPA_PLATFORM=xcb exec timeout -k 5 "$E2E_LIFETIME" "$@") >"$E2E_WORK/program.log" 2>&1 &
    E2E_PROG_PID=$!
}

e2e_program_alive() {
    kill -0 "$E2E_PROG_PID" 2>/dev/null || e2e_fail "the program ended unexpectedly"
}

# e2e_find_window <caption>: the id of a visible window with exactly that caption, or nothing.
e2e_find_window() { xvfb_find_window "$@"; }

# e2e_wait_window <caption> [timeout s]: prints the window id once it is visible.
e2e_wait_window() {
    local caption="$1" timeout="${2:-20}" id deadline
    deadline=$((SECONDS + timeout))
    while ((SECONDS <= deadline)); do
        e2e_program_alive
        if id="$(e2e_find_window "$caption")"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "no window \"$caption\" within $timeout s"
}

# e2e_wait_until <timeout s> <failure text> <command...>: polls until the command succeeds.
e2e_wait_until() {
    # Locals with a prefix: the command is the caller's and may use any name.
    local _deadline=$((SECONDS + $1)) _what="$2"
    shift 2
    until "$@"; do
        ((SECONDS <= _deadline)) || e2e_fail "$_what"
        sleep 0.1
    done
}

e2e_no_window() { ! e2e_find_window "$1" >/dev/null; }

# e2e_wait_window_gone <caption> [timeout s]
e2e_wait_window_gone() {
    local timeout="${2:-10}"
    e2e_wait_until "$timeout" "the window \"$1\" is still open after $timeout s" e2e_no_window "$1"
}

# e2e_focus <window>: gives the window the keyboard (there is no window manager).
e2e_focus() {
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# e2e_click <window> <x> <y> [button] [repeat]: a click at window-relative coordinates.
e2e_click() {
    local win="$1" x="$2" y="$3" button="${4:-1}" repeat="${5:-1}"
    timeout 5 xdotool mousemove --sync --window "$win" "$x" "$y" ||
        xdotool mousemove --window "$win" "$x" "$y"
    xdotool click --repeat "$repeat" --delay 80 "$button"
}

# e2e_key <keys...>: key strokes to the focused window (xdotool names: ctrl+a, Return).
e2e_key() { xdotool key --delay 40 "$@"; }

# e2e_copy_all <window> <x> <y>: clicks into the text control there, selects all, copies.
e2e_copy_all() {
    e2e_click "$1" "$2" "$3"
    e2e_focus "$1"
    e2e_key ctrl+a ctrl+c
}

# e2e_type <text>: types the text into the focused control.
e2e_type() { xdotool type --delay 10 -- "$1"; }

# e2e_lines <file>: its number of lines, the last one counted without a line end too.
e2e_lines() { awk 'END { print NR }' "$1"; }

# e2e_copy <file> <min lines> <timeout s> <command...>: runs the command (the user's copy
# gesture) and reads the clipboard into the file, bytes unchanged, again and again until
# it holds at least that many lines: the program may still be busy with earlier input.
e2e_copy() {
    # Locals with a prefix: the command is the caller's and may use any name.
    local _file="$1" _min="$2" _deadline=$((SECONDS + $3))
    shift 3
    while ((SECONDS <= _deadline)); do
        e2e_program_alive
        "$@"
        sleep 0.2
        if timeout 3 xclip -o -selection clipboard >"$_file" 2>/dev/null &&
            (($(e2e_lines "$_file") >= _min)); then
            return 0
        fi
        sleep 0.3
    done
    e2e_fail "the clipboard did not get $_min lines in time (it holds $(e2e_lines "$_file"))"
}

# e2e_visible_windows: the ids of the visible windows, one a line.
e2e_visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }

# e2e_new_window <ids before> <timeout s>: prints the id of a window that became visible
# since the list was taken (a dialog or a popup menu, say); false when none did.
e2e_new_window() {
    local before="$1" deadline=$((SECONDS + $2)) id
    while ((SECONDS <= deadline)); do
        e2e_program_alive
        id=$(comm -13 <(echo "$before") <(e2e_visible_windows) | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# e2e_click_for_window <window> <x> <y> [button] [repeat]: clicks until a new window
# shows (a click that comes before the program listens is lost) and prints its id.
e2e_click_for_window() {
    local before id
    for _ in 1 2 3 4; do
        before=$(e2e_visible_windows)
        e2e_click "$@"
        if id=$(e2e_new_window "$before" 4); then
            echo "$id"
            return 0
        fi
    done
    e2e_fail "no window opened after clicking at $2,$3"
}

e2e_not_shown() { ! e2e_visible_windows | grep -qx "$1"; }

# e2e_wait_closed <window id> [timeout s]: until that window is no longer shown.
e2e_wait_closed() {
    local timeout="${2:-10}"
    e2e_wait_until "$timeout" "window $1 is still shown after $timeout s" e2e_not_shown "$1"
}

# e2e_window_size <window>: prints "<width> <height>".
e2e_window_size() {
    xdotool getwindowgeometry "$1" | awk '/Geometry:/ { split($2, a, "x"); print a[1], a[2] }'
}

# e2e_first_colour <window> row|column <index>: along one row (or column) of the window,
# where the first run of 20 coloured pixels starts; nothing when there is none. The
# window chrome is grey throughout, so that finds a picture drawn in it.
e2e_first_colour() {
    local win="$1" axis="$2" at="$3" w h crop
    read -r w h < <(e2e_window_size "$win")
    if [ "$axis" = row ]; then crop="${w}x1+0+$at"; else crop="1x${h}+$at+0"; fi
    import -window "$win" -crop "$crop" txt:- 2>/dev/null | awk -F'[,:() ]+' -v axis="$axis" '
        NR == 1 { split($0, head, ","); limit = 30 * head[3] / 255; next }  # channel maximum
        {
            p = (axis == "row") ? $1 : $2
            mx = $3; if ($4 > mx) mx = $4; if ($5 > mx) mx = $5
            mn = $3; if ($4 < mn) mn = $4; if ($5 < mn) mn = $5
            if (mx - mn > limit) {
                if (run++ == 0) start = p
                if (run == 20) { print start; exit }
            } else run = 0
        }'
}

# e2e_shot <png>: a picture of the whole screen.
e2e_shot() {
    mkdir -p "$(dirname "$1")"
    if ! import -window root "$1" || ! [ -s "$1" ]; then
        e2e_fail "the screenshot failed"
    fi
    e2e_log "screenshot: $1"
}
