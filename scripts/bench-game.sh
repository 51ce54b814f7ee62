#!/usr/bin/env bash
# Whole-game benchmark: records the scripted two-minute game of bench/two-minute-game.txt
# once (with a fake 16 ms clock and a fixed seed, so every build plays the same game),
# then replays it with --timedemo on a private 1280x1024 Xvfb display: full screen and
# windowed, with Mesa's rasteriser threads left to Mesa and with LP_NUM_THREADS=2, at
# Resolution 3 (1280x1024, the display's own size); and full screen at Resolution 0
# (640x480) to set against the first line. Each case runs RUNS times (default 3) and the
# best figure of each kind counts: other work on the machine only ever makes a run
# slower. Prints fps average, 1 %-low fps, drawing median and 99th percentile,
# first_frame_ms, peak resident memory and the whole process's CPU time (user + system,
# the rasteriser's threads included) per frame, which other load on the machine moves
# far less than wall time, per case.
#
# Beside each replay, in alternation, a bare window (bench/BareWindow.cpp: SDL, a GL
# context, one clear and present, then 60 more) opens in the same view: the second table
# sets the game's first frame and peak memory against it, medians of the RUNS runs (the
# game's own share is the difference; the first frame is timed from main() in both).
#
#   bash scripts/bench-game.sh [RUNS]
#
# KELVARO_BIN=FOLDER measures a build that is already there (a folder with the kelvaro
# binary and its data, such as build/bin) instead of building Release in
# build-game-bench/. KELVARO_BEFORE_BIN=FOLDER measures another build too, for a before
# and after: its demos are its own recordings of the same script, and its runs
# alternate with this build's, so both see the same load on a shared machine.
# KELVARO_BEFORE_OPTIONS="--sky-first" makes "before" this build run with those options
# (the development options that turn a drawing saving off), alternating the same way.
# ONLY=TEXT runs only the cases whose name holds TEXT ("windowed"). BARE_BIN=FILE is the
# bare window program to use; by default the one beside KELVARO_BIN, else it is built in
# build-game-bench/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
runs="${1:-3}"

build_bench() { # targets...
  bash scripts/deps.sh
  TARGETS="$*" bash scripts/build.sh build-game-bench -DCMAKE_BUILD_TYPE=Release \
    -DKELVARO_TESTS=OFF -DKELVARO_BENCH=ON
}
if [ -z "${KELVARO_BIN:-}" ]; then
  build_bench kelvaro-play kelvaro-bare-window
  KELVARO_BIN="$root/build-game-bench/bin"
fi
if [ -z "${BARE_BIN:-}" ]; then
  BARE_BIN="$KELVARO_BIN/kelvaro-bare-window"
  if [ ! -x "$BARE_BIN" ]; then
    build_bench kelvaro-bare-window
    BARE_BIN="$root/build-game-bench/bin/kelvaro-bare-window"
  fi
fi
[ -x "$BARE_BIN" ] || { echo "no bare window program at $BARE_BIN" >&2; exit 1; }
builds=("after|$KELVARO_BIN")
if [ -n "${KELVARO_BEFORE_BIN:-}" ]; then
  builds=("before|$KELVARO_BEFORE_BIN" "${builds[@]}")
elif [ -n "${KELVARO_BEFORE_OPTIONS:-}" ]; then
  builds=("before|$KELVARO_BIN" "${builds[@]}")
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for entry in "${builds[@]}"; do
  IFS="|" read -r name bin <<<"$entry"
  [ -x "$bin/kelvaro" ] || { echo "no kelvaro in $bin" >&2; exit 1; }
  # A portable copy: the game keeps its settings and scores beside itself.
  cp -r "$bin" "$work/$name"
done

# Scores to beat: the last row is 0, so the game's score enters the table.
python3 - "$work/score.dat" <<'EOF'
import struct, sys
table = b''
for row in range(10):
    table += b'\x03Bot' + b'\0' * 16 + struct.pack('<I', 4000 - 400 * row if row < 9 else 0)
open(sys.argv[1], 'wb').write(table)
EOF

# A demo keeps the settings it was recorded with, Resolution among them.
record() { # build resolution demo-file
  local game="$work/$1"
  # The window at the design size, which builds before the remembered window size
  # open at too, so windowed cases draw the same pixels in every build.
  printf '[Settings]\r\nInvMouse=0\r\nResolution=%s\r\nFullScreen=1\r\nWindowWidth=422\r\nWindowHeight=348\r\n' \
    "$2" >"$game/peli.ini"
  cp "$work/score.dat" "$game/score.dat"
  (cd "$game" && ./kelvaro --windowed --script "$root/bench/two-minute-game.txt" \
    --clock-step 16 --seed 7 --messages-to-stderr --record "$3")
}

# One timedemo: prints its JSON line, with the process's CPU seconds added.
timedemo() { # build demo view [env...]
  local game="$work/$1" demo="$2" view="$3" options="" line
  shift 3
  [ "${game##*/}" = before ] && options="${KELVARO_BEFORE_OPTIONS:-}"
  # shellcheck disable=SC2086
  line="$(cd "$game" && /usr/bin/time -f '%U %S' -o "$work/cpu.txt" env "$@" ./kelvaro "$view" \
    $options --timedemo "$demo" 2>>"$work/stderr.txt")"
  echo "${line%\}},\"cpu_s\":$(awk '{print $1 + $2}' "$work/cpu.txt")}"
}

# The bare window in the same view: prints its JSON line.
bare() { # view [env...]
  local view="$1"
  shift
  env "$@" "$BARE_BIN" "$view" --frames 60
}

export -f record timedemo bare
export root work BARE_BIN KELVARO_BEFORE_OPTIONS="${KELVARO_BEFORE_OPTIONS:-}"

cases=(
  "full screen|game3.kdm|--fullscreen"
  "full screen, LP_NUM_THREADS=2|game3.kdm|--fullscreen|LP_NUM_THREADS=2"
  "windowed|game3.kdm|--windowed"
  "windowed, LP_NUM_THREADS=2|game3.kdm|--windowed|LP_NUM_THREADS=2"
  "full screen, Resolution=0|game0.kdm|--fullscreen"
)
if [ -n "${ONLY:-}" ]; then
  chosen=()
  for entry in "${cases[@]}"; do [[ "${entry%%|*}" == *"$ONLY"* ]] && chosen+=("$entry"); done
  cases=("${chosen[@]}")
fi
names=()
for entry in "${builds[@]}"; do names+=("${entry%%|*}"); done

unset LP_NUM_THREADS
DISPLAY= bash scripts/with-display.sh bash -c '
  set -euo pipefail
  runs="$1"; builds="$2"; shift 2
  for build in $builds; do
    record "$build" 3 game3.kdm
    record "$build" 0 game0.kdm
  done
  for run in $(seq 1 "$runs"); do
    for entry in "$@"; do
      IFS="|" read -r name demo view env <<<"$entry"
      for build in $builds; do
        line="$(timedemo "$build" "$demo" "$view" $env)"
        echo "$build|$name|$line" >>"$work/results.txt"
        echo "run $run: $build: $name: $line" >&2
        line="$(bare "$view" $env)"
        echo "bare|$name|$line" >>"$work/bare.txt"
        echo "run $run: bare window: $name: $line" >&2
      done
    done
  done' bench "$runs" "${names[*]}" "${cases[@]}"

echo
echo "== Timedemo of the two-minute game ($(nproc) cores, $(uname -m), load $(cut -d' ' -f1-3 /proc/loadavg); best of $runs runs)"
python3 - "$work/results.txt" <<'EOF'
import json, sys
best, order = {}, []
for line in open(sys.argv[1]):
    build, name, text = line.rstrip('\n').split('|', 2)
    r = json.loads(text)
    if not r.get('matches_recording'):
        sys.exit(f'{build}: {name}: the replay did not end as the recording did')
    key = (build, name)
    if key not in best:
        order.append(key)
        best[key] = dict(r)
        continue
    b = best[key]
    for k in ('fps_average', 'fps_1pct_low'):
        b[k] = max(b[k], r[k])
    for k in ('draw_ms_median', 'draw_ms_p99', 'first_frame_ms', 'peak_rss_kib', 'cpu_s'):
        b[k] = min(b[k], r[k])
print(f"{'build':7} {'case':31} {'fps avg':>8} {'1% low':>7} {'draw med':>9} {'draw p99':>9} "
      f"{'first ms':>9} {'RSS MiB':>8} {'CPU ms/f':>9}")
for name in dict.fromkeys(name for _, name in order):
    for build in ('before', 'after'):
        if (build, name) not in best:
            continue
        b = best[(build, name)]
        print(f"{build:7} {name:31} {b['fps_average']:8.1f} {b['fps_1pct_low']:7.1f} "
              f"{b['draw_ms_median']:9.2f} {b['draw_ms_p99']:9.2f} {b['first_frame_ms']:9.0f} "
              f"{b['peak_rss_kib'] / 1024:8.1f} {b['cpu_s'] * 1000 / max(b['frames'], 1):9.2f}")
EOF

echo
echo "== Against a bare SDL GL window in the same view (medians of $runs alternating runs)"
python3 - "$work/results.txt" "$work/bare.txt" <<'EOF'
import json, statistics, sys
runs, order = {}, []
for path in sys.argv[1:]:
    for line in open(path):
        build, name, text = line.rstrip('\n').split('|', 2)
        if name not in order:
            order.append(name)
        runs.setdefault((build, name), []).append(json.loads(text))
def median(build, name, key):
    return statistics.median(r[key] for r in runs[(build, name)])
print(f"{'build':7} {'case':31} {'first ms':>9} {'bare ms':>8} {'+ms':>6} {'RSS MiB':>8} "
      f"{'bare MiB':>9} {'+MiB':>6}")
for name in order:
    bare_ms = median('bare', name, 'first_frame_ms')
    bare_mib = median('bare', name, 'peak_rss_kib') / 1024
    for build in ('before', 'after'):
        if (build, name) not in runs:
            continue
        ms, mib = median(build, name, 'first_frame_ms'), median(build, name, 'peak_rss_kib') / 1024
        print(f"{build:7} {name:31} {ms:9.0f} {bare_ms:8.0f} {ms - bare_ms:6.0f} {mib:8.1f} "
              f"{bare_mib:9.1f} {mib - bare_mib:6.1f}")
EOF
