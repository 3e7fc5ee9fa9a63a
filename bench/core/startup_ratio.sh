#!/usr/bin/env bash
# Start-up as a designer sees it: from process start to the main window mapped on the
# display and to it painted (its last drawing before 200 ms without any; the splash's
# drawing does not count), for Zantrel_Plenora and for an empty Qt main window built in the
# same tree (the floor), in turn, under a private Xvfb. map_watch starts each program and
# takes the X server's MapNotify and damage/expose events of the titled window. Prints the
# median of each, their ratio and the median of the ratios pair by pair.
#   bench/core/startup_ratio.sh BUILD_DIR [RUNS]
# Another program than the main one: PROGRAM=name TITLE="window title" startup_ratio.sh ...
set -euo pipefail
build=${1:?build folder}
runs=${2:-15}
bin="$build/bin"
program=${PROGRAM:-Zantrel_Plenora}
title=${TITLE:-Zantrel Design Service}
[ -x "$bin/map_watch" ] || { echo "startup_ratio: $bin/map_watch is missing (libxcb and libxcb-damage headers)" >&2; exit 2; }
[ -x "$bin/$program" ] || { echo "startup_ratio: $bin/$program is missing" >&2; exit 2; }
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
root=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb ZANTREL_ROOT=$root
for _ in $(seq 50); do "$bin/map_watch" "Fereastra goala" "$bin/empty_window" >/dev/null 2>&1 && break; sleep 0.1; done

# median [DECIMALS]
median() { sort -n | awk -v d="${1:-1}" '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.*f", d, m}'; }
# watch PROGRAM TITLE: "mapped painted" in ms, retried once when a run gives nothing
watch() { "$bin/map_watch" "$2" "$bin/$1" 2>/dev/null || "$bin/map_watch" "$2" "$bin/$1" 2>/dev/null; }

watch "$program" "$title" >/dev/null || true # the first start seeds the data root
main_map=() main_paint=() floor_map=() floor_paint=()
for _ in $(seq "$runs"); do
  read -r m p < <(watch "$program" "$title")
  main_map+=("$m") main_paint+=("$p")
  read -r m p < <(watch empty_window "Fereastra goala")
  floor_map+=("$m") floor_paint+=("$p")
done
# report WHAT MAIN[@] FLOOR[@]
report() {
  local what=$1; local -n a=$2 b=$3
  local m f r
  m=$(printf '%s\n' "${a[@]}" | median)
  f=$(printf '%s\n' "${b[@]}" | median)
  # Each start against the floor started just after it: steadier on a busy machine.
  r=$(for i in "${!a[@]}"; do awk -v x="${a[$i]}" -v y="${b[$i]}" 'BEGIN {print x / y}'; done | median 2)
  echo "$what: $program $m ms, empty Qt window $f ms (medians of $runs);" \
    "ratio of the medians $(awk -v m="$m" -v f="$f" 'BEGIN {printf "%.2f", m / f}'), median of the ratios pair by pair $r"
}
report "mapped" main_map floor_map
report "painted" main_paint floor_paint
