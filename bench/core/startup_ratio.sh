#!/usr/bin/env bash
# Start-up as a designer sees it: from process start to the main window
# mapped on the display, for Zantrel_Plenora and for an empty Qt main window
# built in the same tree (the floor), in turn, under a private Xvfb. Prints the
# median of each and their ratio. Needs xdotool and Xvfb.
#   bench/core/startup_ratio.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-15}
bin="$build/bin"
command -v xdotool >/dev/null || { echo "startup_ratio: xdotool is missing" >&2; exit 2; }
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
root=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb ZANTREL_ROOT=$root
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Milliseconds from start to the window of that title mapped.
once() {
  local title=$1; shift
  local t0 t1 pid
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  # Polled rather than --sync, which looks only every half second.
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do :; done
  t1=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $(( (t1 - t0) / 1000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

once "Zantrel Design Service" "$bin/Zantrel_Plenora" >/dev/null  # first start seeds the data root
main=() floor=()
for _ in $(seq "$runs"); do
  main+=("$(once "Zantrel Design Service" "$bin/Zantrel_Plenora")")
  floor+=("$(once "Fereastra goala" "$bin/empty_window")")
done
m=$(printf '%s\n' "${main[@]}" | median)
f=$(printf '%s\n' "${floor[@]}" | median)
echo "main window mapped: $m ms (median of $runs)"
echo "empty Qt window mapped: $f ms (median of $runs)"
awk -v m="$m" -v f="$f" 'BEGIN {printf "ratio of the medians: %.2f\n", m / f}'
# Each start against the floor started just after it: steadier on a busy machine.
r=$(for i in "${!main[@]}"; do awk -v a="${main[$i]}" -v b="${floor[$i]}" 'BEGIN {print a / b * 1000}'; done | median)
echo "median of the ratios pair by pair: $(awk -v r="$r" 'BEGIN {printf "%.2f", r}')"
