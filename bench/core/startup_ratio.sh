#!/usr/bin/env bash
# Start-up as a designer sees it: from process start to the main window mapped on the
# display, for Zantrel_Plenora and for an empty Qt main window built in the same tree (the
# floor), in turn, under a private Xvfb. map_watch starts each program and takes the X
# server's MapNotify of the titled window. Prints the median of each and their ratio.
#   bench/core/startup_ratio.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-15}
bin="$build/bin"
[ -x "$bin/map_watch" ] || { echo "startup_ratio: $bin/map_watch is missing (libxcb headers)" >&2; exit 2; }
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
root=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb ZANTREL_ROOT=$root
for _ in $(seq 50); do "$bin/map_watch" "Fereastra goala" "$bin/empty_window" >/dev/null 2>&1 && break; sleep 0.1; done

# median [DECIMALS]
median() { sort -n | awk -v d="${1:-1}" '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.*f", d, m}'; }

"$bin/map_watch" "Zantrel Design Service" "$bin/Zantrel_Plenora" >/dev/null 2>&1 # the first start seeds the data root
main=() floor=()
for _ in $(seq "$runs"); do
  main+=("$("$bin/map_watch" "Zantrel Design Service" "$bin/Zantrel_Plenora" 2>/dev/null)")
  floor+=("$("$bin/map_watch" "Fereastra goala" "$bin/empty_window" 2>/dev/null)")
done
m=$(printf '%s\n' "${main[@]}" | median)
f=$(printf '%s\n' "${floor[@]}" | median)
echo "main window mapped: $m ms (median of $runs)"
echo "empty Qt window mapped: $f ms (median of $runs)"
awk -v m="$m" -v f="$f" 'BEGIN {printf "ratio of the medians: %.2f\n", m / f}'
# Each start against the floor started just after it: steadier on a busy machine.
r=$(for i in "${!main[@]}"; do awk -v a="${main[$i]}" -v b="${floor[$i]}" 'BEGIN {print a / b}'; done | median 2)
echo "median of the ratios pair by pair: $r"
