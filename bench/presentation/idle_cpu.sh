#!/usr/bin/env bash
# The processor time Korvalent takes while it shows its tunnel with nobody at
# the keys, under a virtual X server (Xvfb, Mesa's software OpenGL):
#   bench/presentation/idle_cpu.sh [BUILD or the program] [SECONDS, default 60]
# Prints the CPU seconds used over the run after a start-up of 3 s, the cores
# that makes on average, and the frame count of the window's title.
set -euo pipefail
TARGET=${1:-build}
RUN_S=${2:-60}
if [ -d "$TARGET" ]; then PROGRAM="$TARGET/bin/Korvalent"; else PROGRAM="$TARGET"; fi
PROGRAM=$(realpath "$PROGRAM")
ROOT=$(mktemp -d /tmp/korvalent_idle.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
export ZANTREL_ROOT="$ROOT" PROGRAM RUN_S
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  "$PROGRAM" >/dev/null 2>&1 &
  pid=$!
  ticks() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
  sleep 3
  start=$(ticks)
  sleep "$RUN_S"
  end=$(ticks)
  title=$(xdotool search --name "Korvalent Software" getwindowname 2>/dev/null | head -1 || true)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  hz=$(getconf CLK_TCK)
  awk -v t=$((end - start)) -v hz="$hz" -v s="$RUN_S" -v title="$title" "BEGIN {
    printf \"cpu_seconds %.1f over %d s, %.2f cores; title: %s\n\", t / hz, s, t / hz / s, title }"
'
