#!/usr/bin/env bash
# Times Fesk's load-run-save against ImageMagick's one-command pipeline on the same
# three BMP files, for S = 128, 512 and 2048. Bound: Fesk at most 0.3 of its time.
# Usage: bench/compare_imagemagick.sh [build dir]   (installs ImageMagick when missing)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build/main}"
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
for S in 128 512 2048; do
    N=$((4 * S))
    convert -size ${S}x${S} gradient:green-yellow -type TrueColor BMP3:"$WORK/A.bmp"
    convert -size ${S}x${S} plasma:tan-brown -seed 1 -type TrueColor BMP3:"$WORK/B.bmp"
    convert -size ${N}x${N} gradient:black-white -rotate 90 -type Grayscale -depth 8 BMP3:"$WORK/M.bmp"
    best=""
    for _ in 1 2 3; do
        t0=$(now)
        (cd "$WORK" && convert B.bmp -crop ${S}x${S}+0+0 +repage -write mpr:b +delete \
            A.bmp -crop ${S}x${S}+0+0 +repage -write mpr:a +delete \
            -size ${N}x${N} tile:mpr:b tile:mpr:a M.bmp -composite out.bmp)
        t=$(echo "$(now) - $t0" | bc -l)
        if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
    done
    ours=$(FESK_BENCH_DIR="$WORK" FESK_BENCH_S=$S "$BUILD/bench/bench_transitions_files" \
           --benchmark_format=csv 2>/dev/null | awk -F, '/BM_FilesToSheet/ {print $3}')
    ours_s=$(echo "$ours / 1000" | bc -l)  # real_time in ms
    ratio=$(echo "$ours_s / $best" | bc -l)
    printf 'S=%-5d imagemagick=%8.3f s  fesk=%8.3f s  ratio=%.3f (bound 0.3)\n' "$S" "$best" "$ours_s" "$ratio"
done
