#!/usr/bin/env bash
# Start-up of Korvalent as the designer sees it, the whole process: from the program
# started to its window mapped and to the first frame drawn on it (the pictures loaded
# into textures first), under a private Xvfb with Mesa's software OpenGL. map_watch
# (bench/core) starts the program and takes the X server's events of the titled window.
# Prints the medians of RUNS starts. Given a second program (another build's Korvalent),
# starts the two in turn and prints both, and the median of their ratios pair by pair.
#   bench/presentation/startup.sh BUILD_DIR [RUNS] [OTHER_KORVALENT]
set -euo pipefail
build=${1:?build folder}
runs=${2:-15}
other=${3:-}
bin="$build/bin"
title="Korvalent Software Company"
[ -x "$bin/map_watch" ] || { echo "startup: $bin/map_watch is missing (libxcb and libxcb-damage headers)" >&2; exit 2; }
[ -x "$bin/Korvalent" ] || { echo "startup: $bin/Korvalent is missing" >&2; exit 2; }
[ -z "$other" ] || [ -x "$other" ] || { echo "startup: $other is missing" >&2; exit 2; }
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
root=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
# The first drawing counts: the tunnel never stops turning, so the window is never quiet.
export DISPLAY=$display QT_QPA_PLATFORM=xcb ZANTREL_ROOT=$root MAP_WATCH_FIRST=1
for _ in $(seq 50); do "$bin/map_watch" "$title" "$bin/Korvalent" >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk -v d="${1:-1}" '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.*f", d, m}'; }
# watch PROGRAM: "mapped drawn" in ms, retried once when a run gives nothing
watch() { "$bin/map_watch" "$title" "$1" 2>/dev/null || "$bin/map_watch" "$title" "$1" 2>/dev/null; }

this_map=() this_draw=() other_map=() other_draw=()
for _ in $(seq "$runs"); do
  read -r m d < <(watch "$(realpath "$bin/Korvalent")")
  this_map+=("$m") this_draw+=("$d")
  if [ -n "$other" ]; then
    read -r m d < <(watch "$(realpath "$other")")
    other_map+=("$m") other_draw+=("$d")
  fi
done
echo "$bin/Korvalent: mapped $(printf '%s\n' "${this_map[@]}" | median) ms," \
  "first frame $(printf '%s\n' "${this_draw[@]}" | median) ms (medians of $runs)"
if [ -n "$other" ]; then
  echo "$other: mapped $(printf '%s\n' "${other_map[@]}" | median) ms," \
    "first frame $(printf '%s\n' "${other_draw[@]}" | median) ms (medians of $runs)"
  r=$(for i in "${!this_draw[@]}"; do awk -v x="${this_draw[$i]}" -v y="${other_draw[$i]}" 'BEGIN {print x / y}'; done | median 2)
  echo "first frame, this build against the other, median of the ratios pair by pair: $r"
fi
