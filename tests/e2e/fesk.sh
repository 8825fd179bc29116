#!/usr/bin/env bash
# Fesk in real windows: the two grounds and the mask loaded through the open dialogs,
# "Generuj.", a double click on the output picture and a name typed into the save dialog;
# the BMP written has the bytes of the sheet that the run's own code paints.
#   fesk.sh <fesk program> <artefacts dir> <fesk_e2e_expected helper>
set -u
. "$(dirname "$0")/lib.sh"
(($# == 3)) || { echo "usage: $0 <fesk> <artefacts dir> <fesk_e2e_expected>" >&2; exit 2; }
program="$(realpath "$1")"
helper="$(realpath "$3")"

e2e_init "$2"
pictures="$E2E_WORK/pictures"
mkdir -p "$pictures"
"$helper" inputs "$pictures" || e2e_fail "the helper could not write the pictures"
"$helper" sheet "$pictures/ground1.bmp" "$pictures/ground2.tga" "$pictures/mask.png" 128 \
    "$E2E_WORK/expected.bmp" || e2e_fail "the helper could not paint the sheet"

e2e_start_display
e2e_start "$E2E_WORK" "$program"
win=$(e2e_wait_window "Blendavor dla Vorbane") || exit 1

# open_picture <x> <y> <file>: the button at x,y, then the name typed into the dialog.
open_picture() {
    local dlg
    dlg=$(e2e_click_for_window "$win" "$1" "$2") || exit 1
    e2e_focus "$dlg"
    e2e_type "$3"   # the file name field has the focus
    e2e_key Return
    e2e_wait_closed "$dlg"
}
# Button1 at 144,24 and Button2 at 144,168 (75 by 25); Button3 at 248,320 (137 by 25).
open_picture 181 36 "$pictures/ground1.bmp"
open_picture 181 180 "$pictures/ground2.tga"
open_picture 316 332 "$pictures/mask.png"

# Button4 ("Generuj.") at 56,368, 145 by 33; the run shows the output window. A click that
# lands while the window is still taking the focus back from the last dialog is lost, so
# click again while no output window has shown (a second run paints the same sheet).
deadline=$((SECONDS + 30))
out=""
until out=$(e2e_find_window "Wyjscie"); do
    ((SECONDS <= deadline)) || e2e_fail "no window \"Wyjscie\" within 30 s"
    e2e_program_alive
    e2e_click "$win" 128 384
    for _ in $(seq 50); do
        e2e_find_window "Wyjscie" >/dev/null && break
        sleep 0.1
    done
done

# A double click on the picture asks for the file name; while the run is still going it
# does nothing, so try again until the dialog shows.
deadline=$((SECONDS + 20))
save=""
until save=$(e2e_find_window "Zapisz wyjscie..."); do
    ((SECONDS <= deadline)) || e2e_fail "no save dialog within 20 s"
    e2e_click "$out" 100 100 1 2
    sleep 0.5
done
e2e_focus "$save"
e2e_type "$E2E_WORK/sheet"   # the BMP entry of the filter is chosen: ".bmp" is added
e2e_key Return
e2e_wait_closed "$save"

saved="$E2E_WORK/sheet.bmp"
size=$(stat -c %s "$E2E_WORK/expected.bmp")
deadline=$((SECONDS + 10))
until [ -f "$saved" ] && (($(stat -c %s "$saved") >= size)); do
    ((SECONDS <= deadline)) || e2e_fail "no complete $saved within 10 s ($(ls "$E2E_WORK"))"
    sleep 0.1
done
e2e_shot "$E2E_ARTEFACTS/e2e-fesk.png"
cmp "$E2E_WORK/expected.bmp" "$saved" || e2e_fail "the saved sheet differs from the core's"
e2e_log "fesk: the saved BMP ($size bytes) equals the core's sheet"
