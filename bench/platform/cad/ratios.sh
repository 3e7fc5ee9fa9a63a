#!/bin/sh
# Redraw figures of the realistic plan as ratios to the plain-QPainter floor,
# measured interleaved so a loaded machine weighs on both alike:
#   ratios.sh BINDIR [ROUNDS]
# warm: bench_cad redrawWhole against redrawWholePlainQPainter, random
# interleaving, median of the repetitions; first: cad_once redraw against
# cad_once floor (and show against showfloor: the view widget's first paint),
# one fresh process each, alternated, median of the rounds; zoom: the first
# zoomed redraw after the whole plan was shown, median.
set -eu
bin=$1
rounds=${2:-7}
plan=${TMPDIR:-/tmp}/zp_ratios_plan.dxf
[ -f "$plan" ] || "$bin/cad_once" make "$plan" 2>/dev/null
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
out=$(mktemp)
"$bin/bench_cad" --benchmark_filter='^redrawWhole' --benchmark_repetitions="$rounds" \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true 2>/dev/null \
    | grep '_median' | tee "$out"
w=$(awk '/^redrawWhole_median/ {print $2}' "$out")
f=$(awk '/^redrawWholePlainQPainter_median/ {print $2}' "$out")
echo "warm: $w ms, floor $f ms, ratio $(echo "$w $f" | awk '{printf "%.3f", $1 / $2}') (goal 0.276)"
for op in redraw floor show showfloor zoom; do : >"$out.$op"; done
i=0
while [ $i -lt "$rounds" ]; do
    for op in redraw floor show showfloor zoom; do
        "$bin/cad_once" $op "$plan" 2>/dev/null | awk '/^first_/ {print $2}' >>"$out.$op"
    done
    i=$((i + 1))
done
r=$(median <"$out.redraw"); f=$(median <"$out.floor")
echo "first redraw: $r ms, floor $f ms, ratio $(echo "$r $f" | awk '{printf "%.3f", $1 / $2}') (goal 0.414)"
if [ -s "$out.show" ]; then
    r=$(median <"$out.show"); f=$(median <"$out.showfloor")
    echo "first paint of the view: $r ms, floor $f ms, ratio $(echo "$r $f" | awk '{printf "%.3f", $1 / $2}')"
fi
if [ -s "$out.zoom" ]; then
    echo "first zoomed redraw: $(median <"$out.zoom") ms"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -f "$out" "$out".*
