#!/usr/bin/env bash
# Runs a command with an X display: the current one, or a private Xvfb started here
# (and stopped afterwards) when there is none. Xvfb picks a free display number itself
# (-displayfd), so any number of these can start at once.
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
ready="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$ready"' EXIT
# Xvfb writes the number, then a newline, once it accepts connections.
for _ in $(seq 1 200); do
  grep -q . "$ready" 2>/dev/null && [ "$(tail -c 1 "$ready" | od -An -c | tr -d ' ')" = '\n' ] && break
  kill -0 $xvfb_pid 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
num="$(tr -d '[:space:]' <"$ready")"
[ -n "$num" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$num"
"$@"
