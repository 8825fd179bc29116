#!/usr/bin/env bash
# Sarnoth in a real window: "Wygeneruj kod", then "Kopiuj do schowka"; the clipboard holds
# the 16 TerrainMaterial lines, each followed by CR LF.
#   sarnoth.sh <sarnoth program> <artefacts dir>
set -u
. "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "usage: $0 <sarnoth> <artefacts dir>" >&2; exit 2; }
program="$(realpath "$1")"

e2e_init "$2"
e2e_start_display
# An empty working folder: no values.ini, so every side takes the first ground id.
e2e_start "$E2E_WORK" "$program"
win=$(e2e_wait_window "Talmerin dla Vorbane") || exit 1

# Button1 at 8,208, 177 by 25; Button2 at 200,208, 121 by 25. Both again when the
# clipboard is not filled yet: a click before the window listened is lost.
generate_and_copy() {
    e2e_click "$win" 96 220
    e2e_click "$win" 260 220
}
clip="$E2E_WORK/clip.txt"
e2e_copy "$clip" 16 20 generate_and_copy
e2e_shot "$E2E_ARTEFACTS/e2e-sarnoth.png"

n=$(e2e_lines "$clip")
((n == 16)) || e2e_fail "expected 16 lines, the clipboard holds $n"
crlf=$(grep -c $'\r$' "$clip")
((crlf == 16)) || e2e_fail "expected CR LF after each of the 16 lines, found $crlf"
[ "$(tail -c 2 "$clip" | od -An -tx1 | tr -d ' ')" = "0d0a" ] || e2e_fail "the text does not end in CR LF"

uv=(0.0 0.25 0.50 0.75)
i=0
while IFS= read -r line; do
    line="${line%$'\r'}"
    r=$((i / 4)) c=$((i % 4))
    case $i in
        0) id="id=1 " hard=0.5 ;;
        15) id="id=2 " hard=0.3 ;;
        *) id="     " hard=0.4 ;;
    esac
    want="TerrainMaterial ${id}image=\"%user%\\...\" u=${uv[c]} v=${uv[r]} up=1 down=1 left=1 right=1 hard=$hard"
    [ "$line" = "$want" ] || e2e_fail "line $((i + 1)): '$line', expected '$want'"
    i=$((i + 1))
done <"$clip"
e2e_log "sarnoth: 16 TerrainMaterial lines with CR LF copied"
