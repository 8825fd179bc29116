#!/usr/bin/env bash
# Times Fesk's load-run-save against ImageMagick's one-command pipeline on the same
# three BMP files, for S = 128, 512 and 2048. Bound: Fesk at most 0.3 of its time.
# Both read files already in the page cache; the two are run in turns, five times each
# after one untimed run of each, and the medians are compared, so a change in the
# machine's load between them weighs on both alike. The bound is checked on Fesk's first
# run in a fresh process (like each ImageMagick command, all its memory is new); the
# time of further runs in the same program is shown beside it. Exit code 1 when missed.
# Usage: bench/compare_imagemagick.sh [build dir]   (installs ImageMagick when missing)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build/main}"
ROUNDS=5
if ! command -v convert >/dev/null; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get install -y imagemagick >&2
fi
cmake --build "$BUILD" --target bench_transitions_files >&2
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# ImageMagick's own policy may cap picture size; this run needs 8192 by 8192.
cat > "$WORK/policy.xml" <<'XML'
<policymap>
  <policy domain="resource" name="width" value="64KP"/>
  <policy domain="resource" name="height" value="64KP"/>
  <policy domain="resource" name="area" value="4GP"/>
  <policy domain="resource" name="memory" value="8GiB"/>
  <policy domain="resource" name="disk" value="16GiB"/>
</policymap>
XML
export MAGICK_CONFIGURE_PATH="$WORK"
now() { date +%s.%N; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
imagemagick() {  # prints its time in seconds
    local t0
    t0=$(now)
    (cd "$WORK" && convert B.bmp -crop ${S}x${S}+0+0 +repage -write mpr:b +delete \
        A.bmp -crop ${S}x${S}+0+0 +repage -write mpr:a +delete \
        -size ${N}x${N} tile:mpr:b tile:mpr:a M.bmp -composite out.bmp)
    echo "$(now) - $t0" | bc -l
}
fesk() {  # prints the first run's and a further run's time in seconds
    local csv first again
    csv=$(FESK_BENCH_DIR="$WORK" FESK_BENCH_S=$S "$BUILD/bench/bench_transitions_files" \
          --benchmark_format=csv 2>/dev/null)
    first=$(awk -F, '$1 ~ /^"BM_FilesToSheetFirstRun[/"]/ {print $3}' <<<"$csv")  # milliseconds
    again=$(awk -F, '$1 ~ /^"BM_FilesToSheet[/"]/ {print $3}' <<<"$csv")
    [ -n "$first" ] && [ -n "$again" ] || { echo "bench_transitions_files reported nothing" >&2; exit 1; }
    echo "$(echo "$first / 1000" | bc -l) $(echo "$again / 1000" | bc -l)"
}
missed=0
for S in 128 512 2048; do
    N=$((4 * S))
    convert -size ${S}x${S} gradient:green-yellow -type TrueColor BMP3:"$WORK/A.bmp"
    convert -size ${S}x${S} plasma:tan-brown -seed 1 -type TrueColor BMP3:"$WORK/B.bmp"
    convert -size ${N}x${N} gradient:black-white -rotate 90 -type Grayscale -depth 8 BMP3:"$WORK/M.bmp"
    cat "$WORK"/A.bmp "$WORK"/B.bmp "$WORK"/M.bmp >/dev/null
    imagemagick >/dev/null
    fesk >/dev/null
    im_times=() first_times=() again_times=()
    for _ in $(seq $ROUNDS); do
        im_times+=("$(imagemagick)")
        read -r first again <<<"$(fesk)"
        first_times+=("$first") again_times+=("$again")
    done
    im=$(printf '%s\n' "${im_times[@]}" | median)
    first=$(printf '%s\n' "${first_times[@]}" | median)
    again=$(printf '%s\n' "${again_times[@]}" | median)
    ratio=$(echo "$first / $im" | bc -l)
    verdict=ok; (( $(echo "$ratio <= 0.3" | bc -l) )) || { verdict=MISSED; missed=1; }
    printf 'S=%-5d imagemagick=%8.3f s  fesk=%8.3f s  ratio=%.3f (bound 0.3) %s;  further runs %.3f s (ratio %.3f)\n' \
        "$S" "$im" "$first" "$ratio" "$verdict" "$again" "$(echo "$again / $im" | bc -l)"
done
exit $missed
