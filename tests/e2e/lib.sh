# Shared helpers of the end-to-end runs: one virtual X display per script, the program
# driven from outside with xdotool and xclip, a screenshot kept, everything stopped on exit.
# Source it, then call e2e_init first. Every wait polls against a deadline.

E2E_WORK="" E2E_XVFB_PID="" E2E_PROG_PID="" E2E_ARTEFACTS=""

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_log() { echo "e2e: $*"; }

e2e_stop_pid() {  # TERM, a grace period, then KILL
    local pid="$1" i
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for i in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

e2e_cleanup() {
    local rc=$?
    if ((rc != 0)) && [ -n "$E2E_WORK" ] && [ -s "$E2E_WORK/program.log" ]; then
        echo "--- program output:" >&2
        tail -n 40 "$E2E_WORK/program.log" >&2
    fi
    e2e_stop_pid "$E2E_PROG_PID"
    e2e_stop_pid "$E2E_XVFB_PID"
    [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
    exit "$rc"
}

# e2e_init <artefacts dir>: checks the tools, makes a scratch folder, sets the trap.
e2e_init() {
    E2E_ARTEFACTS="$1"
    local tool
    for tool in Xvfb xdotool xclip import; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (tools/deps.sh)"
    done
    E2E_WORK="$(mktemp -d "${TMPDIR:-/tmp}/vorbane-e2e.XXXXXX")"
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM
    mkdir -p "$E2E_ARTEFACTS"
}

# Xvfb picks a free display number itself (-displayfd), so parallel runs never collide.
e2e_start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$E2E_WORK/display" \
        >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local num="" i
    for i in $(seq 100); do
        num="$(head -n1 "$E2E_WORK/display" 2>/dev/null)"
        [[ "$num" =~ ^[0-9]+$ ]] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if ! [[ "$num" =~ ^[0-9]+$ ]]; then
        cat "$E2E_WORK/xvfb.log" >&2
        e2e_fail "the virtual display did not start"
    fi
    export DISPLAY=":$num"
}

# e2e_start <working dir> <program> [args...]: runs the program on the display.
e2e_start() {
    local cwd="$1"
    shift
    (cd "$cwd" && QT_QPA_PLATFORM=xcb exec "$@") >"$E2E_WORK/program.log" 2>&1 &
    E2E_PROG_PID=$!
}

e2e_program_alive() {
    kill -0 "$E2E_PROG_PID" 2>/dev/null || e2e_fail "the program ended unexpectedly"
}

# e2e_find_window <caption>: the id of a visible window with exactly that caption, or nothing.
e2e_find_window() {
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

# e2e_wait_window_gone <caption> [timeout s]
e2e_wait_window_gone() {
    local caption="$1" timeout="${2:-10}" deadline
    deadline=$((SECONDS + timeout))
    while ((SECONDS <= deadline)); do
        e2e_find_window "$caption" >/dev/null || return 0
        sleep 0.1
    done
    e2e_fail "the window \"$caption\" is still open after $timeout s"
}

# e2e_focus <window>: gives the window the keyboard (there is no window manager).
e2e_focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# e2e_click <window> <x> <y> [button] [repeat]: a click at window-relative coordinates.
e2e_click() {
    local win="$1" x="$2" y="$3" button="${4:-1}" repeat="${5:-1}"
    xdotool mousemove --sync --window "$win" "$x" "$y"
    xdotool click --repeat "$repeat" --delay 80 "$button"
}

# e2e_key <keys...>: key strokes to the focused window (xdotool names: ctrl+a, Return).
e2e_key() { xdotool key --delay 40 "$@"; }

# e2e_type <text>: types the text into the focused control.
e2e_type() { xdotool type --delay 10 -- "$1"; }

# e2e_lines <file>: its number of lines, the last one counted without a line end too.
e2e_lines() { awk 'END { print NR }' "$1"; }

# e2e_copy <file> <min lines> <timeout s> <command...>: runs the command (the user's copy
# gesture) and reads the clipboard into the file, bytes unchanged, again and again until
# it holds at least that many lines: the program may still be busy with earlier input.
e2e_copy() {
    local out="$1" min="$2" timeout="$3" deadline
    shift 3
    deadline=$((SECONDS + timeout))
    while ((SECONDS <= deadline)); do
        e2e_program_alive
        "$@"
        sleep 0.2
        if timeout 3 xclip -o -selection clipboard >"$out" 2>/dev/null &&
            (($(e2e_lines "$out") >= min)); then
            return 0
        fi
        sleep 0.3
    done
    e2e_fail "the clipboard did not get $min lines within $timeout s (it holds $(e2e_lines "$out"))"
}

# e2e_shot <png>: a picture of the whole screen.
e2e_shot() {
    mkdir -p "$(dirname "$1")"
    import -window root "$1" && [ -s "$1" ] || e2e_fail "the screenshot failed"
    e2e_log "screenshot: $1"
}
