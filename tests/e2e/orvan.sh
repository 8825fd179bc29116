#!/usr/bin/env bash
# The map editor in a real window, on the sample data: a category leaf chosen in the tree,
# the add tool, two clicks on the map, "Plik" -> "Eksportuj do pliku gry"; the lines
# copied from the output window are the two objects, at the clicked points.
#   orvan.sh <orvan-host program> <artefacts dir>   (orvan.so and data/ beside the host)
set -u
. "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "usage: $0 <orvan-host> <artefacts dir>" >&2; exit 2; }
program="$(realpath "$1")"

e2e_init "$2"
e2e_start_display
e2e_start "$(dirname "$program")" "$program"
win=$(e2e_wait_window "Harnwick - Vire Editor" 30) || exit 1
# The log window shows the catalogue loading and hides when it completes.
e2e_wait_window_gone "Okno logów" 20
read -r width height < <(e2e_window_size "$win")

# "Odśwież" (F5) draws the default relief into the map box. Its top-left corner is where
# the relief starts on the middle row and column of the window (the map area is the part
# of the window that grows with it).
deadline=$((SECONDS + 15))
left="" top="" pressed=-10
until [ -n "$left" ] && [ -n "$top" ]; do
    ((SECONDS <= deadline)) || e2e_fail "the relief was not drawn within 15 s"
    if ((SECONDS >= pressed + 3)); then  # again, should the first press have been lost
        e2e_focus "$win"
        e2e_key F5
        pressed=$SECONDS
    fi
    sleep 0.2
    left=$(e2e_first_colour "$win" row $((height / 2)))
    top=$(e2e_first_colour "$win" column $((width / 2)))
done
e2e_log "map box at $left,$top of the window"

# A leaf of the category tree (left of the map, lower half of the window): the first
# leaf is "Dron zwiadowczy", after the branches "Jednostki" and "Ludzie".
e2e_click "$win" $((left / 2)) $((height / 2))
e2e_key Home Down Down
# The tool bar (33 high) lies right above the map box; ObjAddRd is its seventh button:
# three 47-wide buttons, a 12-wide gap, one button, a 17-wide gap, one button.
e2e_click "$win" 297 $((top - 18))

# Two clicks on the map; at start the view is -400..400 at 1 px/m, so pixel (sx, sy) of
# the map box is the point (sx - 400, 400 - sy).
points=(60 80 200 260)
e2e_click "$win" $((left + points[0])) $((top + points[1]))
sleep 0.3  # two separate clicks, not a double click
e2e_click "$win" $((left + points[2])) $((top + points[3]))

# "Plik" on the menu bar, then its fourth enabled item.
e2e_click_for_window "$win" 20 $(((top - 34) / 2)) >/dev/null || exit 1
e2e_key Down Down Down Down Return   # Nowy, Otwórz..., Zapisz jako..., Eksportuj do pliku gry
out=$(e2e_wait_window "Wyjście" 10) || exit 1

clip="$E2E_WORK/clip.txt"
e2e_copy "$clip" 2 20 e2e_copy_all "$out" 100 60
e2e_shot "$E2E_ARTEFACTS/e2e-orvan.png"

n=$(e2e_lines "$clip")
((n == 2)) || e2e_fail "expected 2 lines, the clipboard holds $n: $(cat "$clip")"
# The category's default properties, in catalogue order (data/items.xml).
props="health=100 team=1 altitude=12.5 "
for i in 0 1; do
    x=$((points[2 * i] - 400)) y=$((400 - points[2 * i + 1]))
    want="CreateObject pos=$x.00;$y.00 dir=0.00 type=dron $props"$'\r'  # CR LF ends
    got=$(sed -n "$((i + 1))p" "$clip")
    [ "$got" = "$want" ] || e2e_fail "object $((i + 1)): '$got', expected '$want'"
done
# The last line ends too, so that a pasted block keeps the line after it apart.
[ "$(tail -c 2 "$clip" | od -An -tx1 | tr -d ' \n')" = 0d0a ] ||
    e2e_fail "the copied export does not end with a line end"
e2e_log "orvan: two objects added and exported at the clicked points"
