#!/usr/bin/env bash
# Whole-game benchmark: records the scripted two-minute game of bench/two-minute-game.txt
# once (with a fake 16 ms clock and a fixed seed, so every build plays the same game),
# then replays it with --timedemo on a private 1280x1024 Xvfb display: full screen and
# windowed, with Mesa's rasteriser threads left to Mesa and with LP_NUM_THREADS=2, at
# Resolution 3 (1280x1024, the display's own size); and full screen at Resolution 0
# (640x480) to set against the first line. Each case runs RUNS times
# (default 3) and the best figure of each kind counts: other work on the machine only
# ever makes a run slower. Prints fps average, 1 %-low fps, drawing median and 99th
# percentile and first_frame_ms per case.
#
#   bash scripts/bench-game.sh [RUNS]
#
# KELVARO_BIN=FOLDER measures a build that is already there (a folder with the kelvaro
# binary and its data, such as build/bin of another checkout) instead of building
# Release in build-game-bench/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
runs="${1:-3}"

if [ -z "${KELVARO_BIN:-}" ]; then
  bash scripts/deps.sh
  bash scripts/build.sh build-game-bench -DCMAKE_BUILD_TYPE=Release -DKELVARO_TESTS=OFF \
    -DKELVARO_BENCH=OFF
  KELVARO_BIN="$root/build-game-bench/bin"
fi
[ -x "$KELVARO_BIN/kelvaro" ] || { echo "no kelvaro in $KELVARO_BIN" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A portable copy: the game keeps its settings and scores beside itself.
cp -r "$KELVARO_BIN" "$work/game"
game="$work/game"

# Scores to beat: the last row is 0, so the game's score enters the table.
python3 - "$game/score.dat" <<'EOF'
import struct, sys
table = b''
for row in range(10):
    table += b'\x03Bot' + b'\0' * 16 + struct.pack('<I', 4000 - 400 * row if row < 9 else 0)
open(sys.argv[1], 'wb').write(table)
EOF
cp "$game/score.dat" "$work/score.dat"

# A demo keeps the settings it was recorded with, Resolution among them.
record() { # resolution demo-file
  printf '[Settings]\r\nInvMouse=0\r\nResolution=%s\r\nFullScreen=1\r\n' "$1" >"$game/peli.ini"
  cp "$work/score.dat" "$game/score.dat"
  (cd "$game" && ./kelvaro --windowed --script "$root/bench/two-minute-game.txt" \
    --clock-step 16 --seed 7 --messages-to-stderr --record "$2")
}

# One timedemo: prints its JSON line.
timedemo() { # demo view [env...]
  local demo="$1" view="$2"
  shift 2
  (cd "$game" && env "$@" ./kelvaro "$view" --timedemo "$demo" 2>>"$work/stderr.txt")
}

export -f record timedemo
export root work game

cases=(
  "full screen|game3.kdm|--fullscreen"
  "full screen, LP_NUM_THREADS=2|game3.kdm|--fullscreen|LP_NUM_THREADS=2"
  "windowed|game3.kdm|--windowed"
  "windowed, LP_NUM_THREADS=2|game3.kdm|--windowed|LP_NUM_THREADS=2"
  "full screen, Resolution=0|game0.kdm|--fullscreen"
)

unset LP_NUM_THREADS
DISPLAY= bash scripts/with-display.sh bash -c '
  set -euo pipefail
  record 3 game3.kdm
  record 0 game0.kdm
  runs="$1"; shift
  for run in $(seq 1 "$runs"); do
    for entry in "$@"; do
      IFS="|" read -r name demo view env <<<"$entry"
      line="$(timedemo "$demo" "$view" $env)"
      echo "$name|$line" >>"$work/results.txt"
      echo "run $run: $name: $line" >&2
    done
  done' bench "$runs" "${cases[@]}"

echo
echo "== Timedemo of the two-minute game ($(nproc) cores, $(uname -m); best of $runs runs)"
python3 - "$work/results.txt" <<'EOF'
import json, sys
best = {}
order = []
for line in open(sys.argv[1]):
    name, _, text = line.rstrip('\n').partition('|')
    r = json.loads(text)
    if not r.get('matches_recording'):
        sys.exit(f'{name}: the replay did not end as the recording did')
    if name not in best:
        order.append(name)
        best[name] = dict(r)
        continue
    b = best[name]
    for key in ('fps_average', 'fps_1pct_low'):
        b[key] = max(b[key], r[key])
    for key in ('draw_ms_median', 'draw_ms_p99', 'first_frame_ms', 'peak_rss_kib'):
        b[key] = min(b[key], r[key])
print(f"{'case':34} {'fps avg':>8} {'1% low':>8} {'draw med':>9} {'draw p99':>9} {'first ms':>9} {'RSS MiB':>8}")
for name in order:
    b = best[name]
    print(f"{name:34} {b['fps_average']:8.1f} {b['fps_1pct_low']:8.1f} {b['draw_ms_median']:9.2f} "
          f"{b['draw_ms_p99']:9.2f} {b['first_frame_ms']:9.0f} {b['peak_rss_kib'] / 1024:8.1f}")
EOF
