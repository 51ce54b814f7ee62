#!/usr/bin/env bash
# Runs a command with an X display: the current one, or a private Xvfb started here
# (and stopped afterwards) when there is none.
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
num=""
for n in $(seq 90 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { num=$n; break; }
done
Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$num" ] && break
  sleep 0.05
done
[ -n "$num" ] || { echo "no free X display number" >&2; exit 1; }
export DISPLAY=":$num"
"$@"
