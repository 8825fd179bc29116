#!/usr/bin/env bash
# Pelgrave from a shell on a sample level: the progress lines on stdout (CR LF each), exit
# code 0 and an empty output file, replacing what the file held. The console is kept as a
# text capture of a terminal (tmux), when tmux is at hand.
#   pelgrave.sh <pelgrave program> <artefacts dir>
set -u
. "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "usage: $0 <pelgrave> <artefacts dir>" >&2; exit 2; }
program="$(realpath "$1")"
fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/level.xml"

e2e_init "$2"
cp "$fixture" "$E2E_WORK/level.xml"
echo "old contents" >"$E2E_WORK/out.txt"

(cd "$E2E_WORK" && timeout 20 "$program" level.xml out.txt >stdout.txt 2>stderr.txt)
rc=$?
((rc == 0)) || e2e_fail "exit code $rc; stderr: $(cat "$E2E_WORK/stderr.txt")"
[ -s "$E2E_WORK/stderr.txt" ] && e2e_fail "unexpected stderr: $(cat "$E2E_WORK/stderr.txt")"
printf '%s\r\n' "Pelgrave - XML to Vorbane level converter" "by Quimbel" "" "Preparing..." \
    "Loading file level.xml" "" "PARSING START." "Parsing function call successful." \
    "PARSING DONE." "Writing output to file out.txt" "" "Cleaning up memory..." "Done." \
    >"$E2E_WORK/expected.txt"
cmp -s "$E2E_WORK/expected.txt" "$E2E_WORK/stdout.txt" ||
    e2e_fail "stdout differs:$(diff "$E2E_WORK/expected.txt" "$E2E_WORK/stdout.txt" | cat -A)"
if ! [ -f "$E2E_WORK/out.txt" ] || [ -s "$E2E_WORK/out.txt" ]; then
    e2e_fail "the output file is not empty ($(wc -c <"$E2E_WORK/out.txt") bytes)"
fi

# The same run as a user sees it in a terminal.
if command -v tmux >/dev/null; then
    sock="$E2E_WORK/tmux.sock"
    e2e_on_exit "tmux -S '$sock' kill-server 2>/dev/null"
    tmux -S "$sock" -f /dev/null new-session -d -x 80 -y 24 -c "$E2E_WORK" \
        "'$program' level.xml out.txt; echo \"[exit code \$?]\"; sleep 60"
    capture="$E2E_ARTEFACTS/e2e-pelgrave.txt"
    run_ended() { tmux -S "$sock" capture-pane -p >"$capture" 2>/dev/null && grep -q '^\[exit code' "$capture"; }
    e2e_wait_until 15 "the terminal run did not end within 15 s" run_ended
    grep -qx '\[exit code 0\]' "$capture" || e2e_fail "the terminal run failed: $(cat "$capture")"
    e2e_log "terminal capture: $capture"
fi
e2e_log "pelgrave: 13 progress lines, exit code 0, empty output file"
